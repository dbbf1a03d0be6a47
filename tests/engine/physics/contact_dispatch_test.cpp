#include "engine/physics/contact_dispatch.hpp"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {

// The journal of one label folded into runs: "Enter Stay*3 Exit".
std::string Runs(const std::vector<std::string>& journal, const std::string& prefix) {
  std::vector<std::pair<std::string, int>> runs;
  for (const std::string& entry : journal) {
    if (entry.rfind(prefix, 0) != 0) continue;
    const std::string event = entry.substr(prefix.size());
    if (!runs.empty() && runs.back().first == event) {
      ++runs.back().second;
    } else {
      runs.emplace_back(event, 1);
    }
  }
  std::string text;
  for (const auto& [event, count] : runs) {
    text += (text.empty() ? "" : " ") + event + (count > 1 ? "*" + std::to_string(count) : "");
  }
  return text;
}

// The same runs with the other party's name swapped, as the other side hears them.
std::string Swapped(std::string runs, const std::string& from, const std::string& to) {
  for (std::size_t at = runs.find(from); at != std::string::npos; at = runs.find(from, at)) {
    runs.replace(at, from.size(), to);
    at += to.size();
  }
  return runs;
}

TEST(ContactDispatchTest, TriggerStaysOnEveryStepBetweenOneEnterAndOneExit) {
  PhysicsFixture f;
  f.physics->SetGravity({0, 0});
  GameObject& area = f.Make("Area", {0, 0});
  f.Box(area, {2, 2}).SetTrigger(true);
  f.Probe(area);
  GameObject& ball = f.Falling("Ball", {-2, 0});
  ball.GetComponent<Rigidbody2D>()->SetVelocity({5, 0});  // 0.1 per step

  f.Steps(60);
  // Overlapping while the centres are less than 1.5 apart: 30 steps, give or take Box2D's skin.
  const std::string areaRuns = Runs(f.journal, "Area:Trigger");
  EXPECT_TRUE(areaRuns == "Enter:Ball Stay:Ball*29 Exit:Ball" ||
              areaRuns == "Enter:Ball Stay:Ball*30 Exit:Ball")
      << areaRuns;
  EXPECT_EQ(Runs(f.journal, "Ball:Trigger"), Swapped(areaRuns, "Ball", "Area"));
}

TEST(ContactDispatchTest, CollisionBeginsOnceContinuesEveryStepAndEndsOnce) {
  PhysicsFixture f;
  GameObject& ground = f.Ground();
  f.Probe(ground);
  GameObject& box = f.Falling("Box", {0, 0.55f});

  f.Steps(20);
  const auto landed = f.Take();
  const std::string boxRuns = Runs(landed, "Box:Collision");
  ASSERT_EQ(boxRuns.rfind("Enter:Ground Stay:Ground*", 0), 0u) << boxRuns;
  EXPECT_EQ(Runs(landed, "Ground:Collision").rfind("Enter:Box Stay:Box*", 0), 0u);

  f.Steps(5);
  EXPECT_EQ(Runs(f.Take(), "Box:Collision"), "Stay:Ground*5");

  box.GetComponent<Rigidbody2D>()->SetPosition({0, 5});
  f.Steps(5);
  const auto lifted = f.Take();
  EXPECT_EQ(Runs(lifted, "Box:Collision"), "Exit:Ground");
  EXPECT_EQ(Runs(lifted, "Ground:Collision"), "Exit:Box");
}

// Call-backs reach the collider's object and the body's object; the other object is the
// one that owns the other party's body, else its collider's.
TEST(ContactDispatchTest, CallBacksReachColliderAndBodyObjectsNamingTheOtherObject) {
  PhysicsFixture f;
  GameObject& ground = f.Ground();
  f.Probe(ground);
  GameObject& player = f.Make("Player", {0, 1});
  player.AddComponent<Rigidbody2D>();
  auto& rootProbe = f.Probe(player);
  GameObject& feet = f.Make("Feet", {0, 0.6f}, &player.GetTransform());
  auto& feetBox = f.Box(feet, {0.5f, 0.2f});
  f.Probe(feet);

  f.Steps(40);
  const auto journal = f.Take();
  EXPECT_EQ(Runs(journal, "Player:CollisionEnter:"), "Ground");
  EXPECT_EQ(Runs(journal, "Feet:CollisionEnter:"), "Ground");
  EXPECT_EQ(Runs(journal, "Ground:CollisionEnter:"), "Player");

  ASSERT_FALSE(rootProbe.collisions.empty());
  const Collision2D& first = rootProbe.collisions.front();
  EXPECT_EQ(first.OwnCollider, &feetBox);
  EXPECT_EQ(first.OwnRigidbody, player.GetComponent<Rigidbody2D>());
  EXPECT_EQ(first.OtherCollider, ground.GetComponent<Collider2D>());
  EXPECT_EQ(first.OtherRigidbody, nullptr);
  ASSERT_FALSE(first.Contacts.empty());
  EXPECT_NEAR(first.Contacts[0].Normal.y, 1, 1e-4);  // from the ground up to the player
  EXPECT_NEAR(first.Contacts[0].Point.y, 0, 0.05);
  EXPECT_GT(first.RelativeVelocity.y, 0);  // the ground rises towards the falling player
}

// Removing a collider from play ends its contacts at once, and no call-back follows.
TEST(ContactDispatchTest, DisabledOrDeactivatedOrDestroyedCollidersEndTheirContacts) {
  struct Case {
    const char* name;
    std::function<void(GameObject& box)> remove;
    std::string boxHears;
    std::function<void(GameObject& box)> restore;
    bool deferred = false;
  };
  const std::vector<Case> cases = {
      {"collider disabled", [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(false); },
       "Exit:Ground", [](GameObject& b) { b.GetComponent<Collider2D>()->SetEnabled(true); }},
      {"body disabled", [](GameObject& b) { b.GetComponent<Rigidbody2D>()->SetEnabled(false); },
       "Exit:Ground", nullptr},
      {"object inactive", [](GameObject& b) { b.SetActive(false); }, "",
       [](GameObject& b) { b.SetActive(true); }},
      {"object destroyed", [](GameObject& b) { b.Destroy(); }, "", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture f;
    GameObject& ground = f.Ground();
    f.Probe(ground);
    GameObject& box = f.Falling("Box", {0, 0.55f});
    f.Steps(10);
    f.Take();

    c.remove(box);
    const auto ended = f.Take();
    EXPECT_EQ(Runs(ended, "Box:Collision"), c.boxHears);
    EXPECT_EQ(Runs(ended, "Ground:Collision"), c.deferred ? "" : "Exit:Box");
    f.Steps(1);  // a destruction happens at the end of the frame, after its step
    EXPECT_EQ(Runs(f.Take(), "Ground:Collision"), c.deferred ? "Stay:Box Exit:Box" : "");
    f.Steps(5);
    EXPECT_EQ(Runs(f.Take(), "Ground:Collision"), "");
    if (c.restore) {
      c.restore(box);
      f.Steps(3);
      EXPECT_EQ(Runs(f.Take(), "Ground:Collision"), "Enter:Box Stay:Box*2");
    }
  }
}

TEST(ContactDispatchTest, AHandlerThatSwitchesOffAColliderEndsItsOtherContactsCleanly) {
  PhysicsFixture f;
  f.physics->SetGravity({0, 0});
  GameObject& area = f.Make("Area", {0, 0});
  f.Box(area, {4, 4}).SetTrigger(true);
  f.Probe(area);
  GameObject& other = f.Make("Other", {0, 0});
  f.Box(other, {1, 1}).SetTrigger(true);
  f.Probe(other);
  GameObject& ball = f.Falling("Ball", {0, 0});
  // The ball switches itself off on its first touch: both touches end, nothing else follows.
  struct Off : Component {
    void OnTriggerEnter2D(Collider2D&) override { GetGameObject().SetActive(false); }
  };
  ball.AddComponent<Off>();

  f.Steps(3);
  const auto journal = f.Take();
  EXPECT_EQ(Runs(journal, "Area:Trigger"), "Enter:Ball Exit:Ball");
  EXPECT_EQ(Runs(journal, "Other:Trigger"), "Enter:Ball Exit:Ball");
  EXPECT_EQ(f.physics->TouchingPairs(), 0u);
}

}  // namespace
}  // namespace engine
