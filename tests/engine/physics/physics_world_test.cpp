/*
 * Checks which layers collide according to the table in the project JSON, how that table reports
 * bad entries, and what raycasts and overlap queries return under a layer mask. The layer tests
 * build a fixture from project JSON and look at positions, events and errors. The query tests
 * share three boxes placed by the fixture constructor and run tables of cases against them.
 */
#include "engine/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {

// Layer indexes follow the order of the list: Default 0, Ground 1, Player 2, Enemies 3, Ghosts 4.
// An ignored pair works in both directions, and "*" stands for every layer.
constexpr const char* LayeredProject = R"({
  "layers": ["Default", "Ground", "Player", "Enemies", "Ghosts"],
  "gravity": [0, -10],
  "physics": {"collisions": {"ignore": [["Player", "Enemies"], ["Ghosts", "*"]]}}})";

// A dynamic box on `layer` falls onto ground on `groundLayer`: it lands or drops through.
TEST(PhysicsWorldTest, TheCollisionTableDecidesWhichLayersTouch) {
  struct Case {
    const char* body;
    const char* ground;
    bool lands;
  };
  // Player on Enemies and Enemies on Player both rest on the same ignore entry. Player on Player
  // shows that a layer named in a pair still collides with itself.
  for (const Case c : {Case{"Player", "Ground", true}, Case{"Player", "Enemies", false},
                       Case{"Enemies", "Player", false}, Case{"Player", "Player", true},
                       Case{"Ghosts", "Ground", false}, Case{"Default", "Ghosts", false}}) {
    SCOPED_TRACE(std::string(c.body) + " on " + c.ground);
    PhysicsFixture f({{"project.json", LayeredProject}});
    GameObject& ground = f.Ground();
    ground.SetLayer(f.world->Project().LayerIndex(c.ground));
    GameObject& box = f.Falling("Box", {0, 1});
    box.SetLayer(f.world->Project().LayerIndex(c.body));
    // One second of free fall under gravity 10 covers about 5, so a box that drops through ends
    // near y = -4, while a landed one rests near 0.5. The sign of y is enough to tell them apart.
    f.Steps(50);
    EXPECT_EQ(box.GetTransform().Position().y > 0, c.lands);
    EXPECT_TRUE(f.errors.empty());
  }
}

TEST(PhysicsWorldTest, ALayerChangedInPlayRefiltersItsContacts) {
  PhysicsFixture f({{"project.json", LayeredProject}});
  GameObject& ground = f.Ground();
  ground.SetLayer(1);
  // Starts 0.05 above its resting height of 0.5, a fall of about 0.1 s or 5 steps, so the contact
  // exists within the ten steps below.
  GameObject& box = f.Falling("Box", {0, 0.55f});
  f.Steps(10);
  // Drops the events of the landing, so that the front event read below comes from the layer
  // change.
  f.Take();
  box.SetLayer(4);  // Ghosts touch nothing
  f.Steps(30);
  EXPECT_LT(box.GetTransform().Position().y, 0);
  EXPECT_EQ(f.Take().front(), "Box:CollisionExit:Ground");
}

TEST(PhysicsWorldTest, BrokenCollisionTableEntriesAreNamedAndSkipped) {
  PhysicsFixture f({{"project.json", R"({"layers": ["Default", "Player"],
      "physics": {"collisions": {"ignore": [["Player", "Nope"], "Player", ["Player", "Player"]]}}})"}});
  EXPECT_EQ(f.errors, (std::vector<std::string>{
                          R"(project.json: physics.collisions.ignore[0]: unknown layer "Nope")",
                          "project.json: physics.collisions.ignore[1]: expected [layer, layer]"}));
  // Entry 2 is valid and still applies after the two broken ones, so Player ignores itself. The
  // pair with the unknown name changes nothing, and layers 0 and 1 go on colliding.
  EXPECT_FALSE(f.physics->Layers().Collide(1, 1));
  EXPECT_TRUE(f.physics->Layers().Collide(0, 1));
}

// Three boxes on the x axis at 2, 4 and 6 on layers Ground, Player and Enemies.
class QueryTest : public ::testing::Test {
 protected:
  QueryTest() {
    const char* names[] = {"Ground", "Player", "Enemies"};
    // The boxes are 1 wide and so span 1.5 to 2.5, 3.5 to 4.5 and 5.5 to 6.5 on the x axis. The
    // expected distances and misses in the tests follow from these edges.
    for (int i = 0; i < 3; ++i) {
      GameObject& box = f.Make(names[i], {2.0f + 2 * i, 0});
      f.Box(box, {1, 1}).SetTrigger(i == 1);  // queries see trigger areas too
      // Relies on Ground, Player and Enemies being layers 1, 2 and 3 in the fixture's default
      // project, since the tests select these boxes by layer name.
      box.SetLayer(i + 1);
    }
    f.Steps(1);
  }
  static LayerMask Mask(std::vector<std::string> names) { return LayerMask::Named(names); }
  // A null collider becomes "none", so a miss can stand in the case tables beside object names.
  static std::string NameOf(const Collider2D* collider) {
    return collider ? collider->GetGameObject().Name() : "none";
  }

  PhysicsFixture f;
};

TEST_F(QueryTest, RaycastHitsTheNearestColliderOnTheMask) {
  struct Case {
    Vector2 origin, direction;
    float distance;
    std::vector<std::string> mask;
    std::string hit;
    float hitDistance;
  };
  // A ray from x = 0 meets the left faces at 1.5, 3.5 and 5.5, and passes through boxes that are
  // not on the mask. From x = 10 going left it meets Ground's right face at 2.5, after 7.5. An
  // empty mask, a zero direction and a negative distance each give no hit.
  const std::vector<Case> cases = {
      {{0, 0}, {1, 0}, 10, {"Ground", "Player", "Enemies"}, "Ground", 1.5f},
      {{0, 0}, {1, 0}, 10, {"Player", "Enemies"}, "Player", 3.5f},
      {{0, 0}, {3, 0}, 10, {"Enemies"}, "Enemies", 5.5f},  // the direction need not be a unit
      {{0, 0}, {1, 0}, 5, {"Enemies"}, "none", 0},         // out of reach
      {{10, 0}, {-1, 0}, 10, {"Ground"}, "Ground", 7.5f},
      {{0, 0}, {1, 0}, 10, {}, "none", 0},
      {{0, 0}, {0, 0}, 10, {"Ground"}, "none", 0},
      {{0, 0}, {1, 0}, -1, {"Ground"}, "none", 0},
  };
  for (const Case& c : cases) {
    const auto hit = f.physics->Raycast(c.origin, c.direction, c.distance, Mask(c.mask));
    EXPECT_EQ(NameOf(hit ? hit->Collider : nullptr), c.hit);
    if (hit) {
      EXPECT_NEAR(hit->Distance, c.hitDistance, 1e-4);
      EXPECT_NEAR(std::abs(hit->Normal.x), 1, 1e-4);
    }
  }
}

TEST_F(QueryTest, PointAndCircleOverlapsSeeOnlyTheMask) {
  struct Case {
    Vector2 centre;
    float radius;  // 0: a point
    std::vector<std::string> mask;
    std::string found;
  };
  // From x = 3 the edges of Ground at 2.5 and Player at 3.5 are both 0.5 away, so radius 0.6
  // reaches them and 0.4 does not. From {3, 2} the nearest corners are about 1.58 away, beyond
  // radius 0.5.
  const std::vector<Case> cases = {
      {{2, 0}, 0, {"Ground"}, "Ground"},
      {{2, 0}, 0, {"Player"}, "none"},
      {{4.4f, 0.4f}, 0, {"Player"}, "Player"},
      {{3, 0}, 0, {"Ground", "Player"}, "none"},
      {{3, 0}, 0.6f, {"Player"}, "Player"},
      {{3, 0}, 0.4f, {"Player", "Ground"}, "none"},
      {{3, 2}, 0.5f, {"Ground", "Player"}, "none"},
      {{2, 0}, -1, {"Ground"}, "none"},
  };
  for (const Case& c : cases) {
    // Only an exact 0 picks the point query, so the case with radius -1 goes to OverlapCircle,
    // which must find nothing.
    const Collider2D* found = c.radius == 0
                                  ? f.physics->OverlapPoint(c.centre, Mask(c.mask))
                                  : f.physics->OverlapCircle(c.centre, c.radius, Mask(c.mask));
    EXPECT_EQ(NameOf(found), c.found) << c.centre.x << "," << c.centre.y << " r " << c.radius;
  }
  EXPECT_EQ(f.physics->OverlapCircleAll({3, 0}, 0.6f, LayerMask::Everything()).size(), 2u);
  // Bit n of a mask stands for layer n, so bit 2 selects the Player box.
  EXPECT_EQ(f.physics->OverlapCircle({4, 0}, 0.1f, LayerMask::FromBits(1u << 2)),
            f.world->Find("Player")->GetComponent<Collider2D>());
}

TEST_F(QueryTest, AnUnknownLayerInAMaskIsNamedOnceAndLeftOut) {
  // One mask serves both queries, and a single error is expected in total, so using it again must
  // not repeat the report.
  const LayerMask mask = Mask({"Ground", "Nope"});
  EXPECT_EQ(NameOf(f.physics->OverlapPoint({2, 0}, mask)), "Ground");
  EXPECT_EQ(NameOf(f.physics->OverlapPoint({2, 0}, mask)), "Ground");
  EXPECT_EQ(f.errors, std::vector<std::string>{R"(layer mask: unknown layer "Nope", left out)"});
}

}  // namespace
}  // namespace engine
