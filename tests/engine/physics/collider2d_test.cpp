/*
 * Checks that 2D colliders take the shape, place and material they were given, and that bad shapes
 * are reported and kept out. Each test builds a small world through PhysicsFixture, adds bodies
 * and colliders, steps the simulation and then queries points, resting heights, the contact
 * journal or the collected errors. Expected heights follow from the ground's top lying at y = 0
 * and from half the size of the shape resting on it.
 */
#include "engine/physics/collider2d.hpp"

#include <gtest/gtest.h>

#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {

// Facing left is a turn of 180 degrees about the vertical axis: offsets and points mirror.
TEST(Collider2DTest, FacingMirrorsOffsetsAndPointsInX) {
  PhysicsFixture f;
  GameObject& cone = f.Make("Cone", {0, 0});
  // A kinematic body ignores gravity, so the cone stays at the origin and the points below can be
  // read as its local ones.
  cone.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& spoon = f.Box(cone, {0.5f, 0.5f});
  spoon.SetOffset({1, 0});
  // The hat has a collider but no body of its own; it belongs to the cone's body, as the last
  // check confirms.
  GameObject& hat = f.Make("Hat", {0, 0}, &cone.GetTransform());
  auto& wedge = hat.AddComponent<PolygonCollider2D>();
  wedge.SetPoints({{2, 2}, {3, 2}, {3, 3}});
  f.Steps(1);
  EXPECT_TRUE(spoon.OverlapPoint({1, 0}));
  // Inside the triangle because x is at most 3, y is at least 2 and y is less than x. The mirrored
  // test uses the same point with x negated.
  EXPECT_TRUE(wedge.OverlapPoint({2.8f, 2.5f}));

  cone.GetTransform().SetEulerAngles({0, 180, 0});
  f.Steps(1);
  EXPECT_FALSE(spoon.OverlapPoint({1, 0}));
  EXPECT_TRUE(spoon.OverlapPoint({-1, 0}));
  EXPECT_TRUE(wedge.OverlapPoint({-2.8f, 2.5f}));
  EXPECT_FALSE(wedge.OverlapPoint({2.8f, 2.5f}));
  EXPECT_EQ(wedge.AttachedRigidbody(), cone.GetComponent<Rigidbody2D>());
}

TEST(Collider2DTest, ReshapingInPlayKeepsTouchingContactsGoing) {
  PhysicsFixture f;
  GameObject& ground = f.Ground();
  GameObject& box = f.Falling("Box", {0, 0.55f});
  // The box starts 0.05 above the ground and needs about 0.1 s, or 5 steps, to fall that far, so
  // 10 steps see it land. Take then throws the landing entries away.
  f.Steps(10);
  f.Take();
  box.GetTransform().SetEulerAngles({0, 180, 0});  // turning round
  box.GetComponent<BoxCollider2D>()->SetSize({1.2f, 1});
  f.Steps(2);
  // Two steps, two stays: an Exit or a second Enter would mean that reshaping had broken the
  // contact. The ground carries no probe, so the box alone writes here.
  EXPECT_EQ(f.Take(),
            (std::vector<std::string>{"Box:CollisionStay:Ground", "Box:CollisionStay:Ground"}));
  EXPECT_TRUE(ground.GetComponent<Collider2D>()->IsInPhysics());
}

TEST(Collider2DTest, ShapesLandAsAuthored) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> add;
    // Half the height for the symmetric shapes, such as 2 / 2 = 1 for the upright capsule. The
    // polygon's lowest points are 0.3 below its origin, hence 0.3.
    float restingY;  // of the object's centre on ground whose top is at 0
  };
  const std::vector<Case> cases = {
      {"circle", [](GameObject& o) { o.AddComponent<CircleCollider2D>().SetRadius(0.25f); }, 0.25f},
      {"capsule",
       [](GameObject& o) {
         o.AddComponent<CapsuleCollider2D>().SetSize({0.5f, 2});
       },
       1},
      {"lying capsule",
       [](GameObject& o) {
         auto& capsule = o.AddComponent<CapsuleCollider2D>();
         capsule.SetSize({2, 0.5f});
         capsule.SetDirection(CapsuleDirection2D::Horizontal);
       },
       0.25f},
      {"polygon",
       [](GameObject& o) {
         o.AddComponent<PolygonCollider2D>().SetPoints({{-1, -0.3f}, {1, -0.3f}, {0, 1}});
       },
       0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture f;
    f.Ground();
    GameObject& body = f.Make("Body", {0, 2.5f});
    // Without this the tall capsule could topple and the centre would come to rest at another
    // height.
    body.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    c.add(body);
    // 2 s in all. The longest drop, 2.25 for the circle, takes about 0.67 s, which leaves time to
    // settle.
    f.Steps(100);
    EXPECT_NEAR(body.GetTransform().Position().y, c.restingY, 0.02f);
  }
}

TEST(Collider2DTest, AnEdgeChainHoldsFromAboveAndBelow) {
  for (const float start : {1.0f, -1.0f}) {
    PhysicsFixture f;
    // With start at -1 gravity becomes +10, so the ball below is pushed up against the edge and
    // rests at -0.5.
    f.physics->SetGravity({0, -10 * start});  // always towards the edge
    GameObject& slope = f.Make("Slope", {0, 0});
    slope.AddComponent<EdgeCollider2D>().SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    GameObject& ball = f.Make("Ball", {0, start});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    f.Steps(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f * start, 0.02f);
  }
}

TEST(Collider2DTest, BadShapesAreNamedAndLeftOutOfPhysics) {
  struct Case {
    // The lambdas spell out their reference return type; a deduced one would return the collider
    // by value.
    std::function<Collider2D&(GameObject&)> add;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](GameObject& o) -> Collider2D& {
         auto& box = o.AddComponent<BoxCollider2D>();
         box.SetSize({0, 1});
         return box;
       },
       "Thing: BoxCollider2D: size: both sides must be positive; left out of physics"},
      {[](GameObject& o) -> Collider2D& {
         auto& polygon = o.AddComponent<PolygonCollider2D>();
         // Three points on one line, so the area is zero although the points are distinct.
         polygon.SetPoints({{0, 0}, {1, 1}, {2, 2}});
         return polygon;
       },
       "Thing: PolygonCollider2D: the points enclose no area; left out of physics"},
      {[](GameObject& o) -> Collider2D& {
         auto& edge = o.AddComponent<EdgeCollider2D>();
         // Two equal points count as one distinct point, which is too few for an edge.
         edge.SetPoints({{1, 1}, {1, 1}});
         return edge;
       },
       "Thing: EdgeCollider2D: an edge needs at least 2 distinct points; left out of physics"},
      {[](GameObject& o) -> Collider2D& {
         auto& circle = o.AddComponent<CircleCollider2D>();
         // NaN compares false with every number, so a plain test for "zero or less" would let it
         // through.
         circle.SetRadius(std::nanf(""));
         return circle;
       },
       "Thing: CircleCollider2D: radius must be positive; left out of physics"},
  };
  for (const Case& c : cases) {
    PhysicsFixture f;
    GameObject& thing = f.Make("Thing", {0, 0});
    Collider2D& collider = c.add(thing);
    f.Steps(2);
    EXPECT_FALSE(collider.IsInPhysics());
    // Two steps but one entry: a bad shape is reported once, not on each step.
    EXPECT_EQ(f.errors, std::vector<std::string>{c.error});
  }
}

TEST(Collider2DTest, SceneDataSetsBodiesCollidersAndSharedMaterials) {
  PhysicsFixture f({{"physics/Rubber.json", R"({"friction": 0.9, "bounciness": 0.8})"},
                    {"scenes/Yard.json", R"({"objects": [
        {"name": "Ball", "position": [0, 2], "components": [
          {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 2, "mass": 3},
          {"type": "CircleCollider2D", "radius": 0.3, "material": "Rubber", "isTrigger": true},
          {"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 1],
           "material": {"friction": 0.1}}]},
        {"name": "Pad", "components": [{"type": "CapsuleCollider2D", "direction": "Sideways"},
                                       {"type": "Rigidbody2D", "bodyType": "Heavy"}]}]})"}});
  f.world->LoadScene("Yard");
  f.Steps(1);
  GameObject* ball = f.world->Find("Ball");
  ASSERT_NE(ball, nullptr);
  auto* body = ball->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->GravityScale(), 2);
  auto* circle = ball->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(circle->IsTrigger());
  // Comparing pointers shows that the material named in the scene is the very object held by the
  // physics world, not an equal copy. The box's inline material has no name to look up.
  EXPECT_EQ(circle->SharedMaterial(), f.physics->Materials().Find("Rubber").get());
  EXPECT_EQ(circle->SharedMaterial()->Bounciness(), 0.8f);
  EXPECT_EQ(ball->GetComponent<BoxCollider2D>()->SharedMaterial()->Friction(), 0.1f);
  // The box is centred at 2 + 1 = 3 and 2 high, so it reaches from 2 to 4. Without the offset it
  // would end at 3.
  EXPECT_TRUE(ball->GetComponent<BoxCollider2D>()->OverlapPoint({0, 3.9f}));
  EXPECT_EQ(f.errors.size(), 2u);  // the direction and the body type of Pad
}

}  // namespace
}  // namespace engine
