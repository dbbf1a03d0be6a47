/*
 * Checks how bodies move over fixed steps and how a body and its object's transform keep each
 * other up to date. The tests build a small scene, set gravity to zero where only a push or a set
 * velocity should act, then step and compare with numbers worked out by hand. A step lasts 0.02 s,
 * so 50 steps make one second. The last test uses a plain world instead of the fixture, to see
 * what a body does with no physics to join.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace engine {
namespace {

TEST(Rigidbody2DTest, FallsUnderProjectGravityAndRestsOnStaticGround) {
  PhysicsFixture f;
  f.Ground();
  GameObject& box = f.Falling("Box", {0, 3});
  auto& body = *box.GetComponent<Rigidbody2D>();

  f.Steps(1);
  EXPECT_NEAR(body.Velocity().y, -10 * PhysicsFixture::Step, 1e-4);  // gravity [0, -10]
  // The fall of 2.5 takes about 0.71 s, some 35 steps; the rest of the 150 lets the box settle.
  f.Steps(150);
  EXPECT_NEAR(box.GetTransform().Position().y, 0.5f, 0.02f);  // resting on the top at y = 0
  EXPECT_NEAR(body.Velocity().y, 0, 1e-3);
  EXPECT_TRUE(f.errors.empty());
}

TEST(Rigidbody2DTest, GravityScaleAndFreezeRotation) {
  PhysicsFixture f;
  GameObject& object = f.Make("Box", {0, 0});
  auto& body = object.AddComponent<Rigidbody2D>();
  f.Box(object, {1, 1});
  // Scale 3 on gravity 10 gives a downward speed of 30 * 0.02 = 0.6 after one step.
  body.SetGravityScale(3);
  body.SetFreezeRotation(true);
  // This impulse would spin a free body; with rotation frozen the angular velocity has to stay
  // exactly 0.
  body.AddTorque(50, ForceMode2D::Impulse);
  f.Steps(1);
  EXPECT_NEAR(body.Velocity().y, -30 * PhysicsFixture::Step, 1e-4);
  EXPECT_EQ(body.AngularVelocity(), 0);
}

// A force lasts one physics step; an impulse changes the velocity at once.
TEST(Rigidbody2DTest, ForceLastsOneStepImpulseActsAtOnce) {
  struct Case {
    ForceMode2D mode;
    float afterCall, afterOneStep, afterTwoSteps;
  };
  // Mass 2, push of 10 along x, no gravity.
  for (const Case c :
       {Case{ForceMode2D::Force, 0, 0.1f, 0.1f}, Case{ForceMode2D::Impulse, 5, 5, 5}}) {
    PhysicsFixture f;
    f.physics->SetGravity({0, 0});
    GameObject& object = f.Make("Box", {0, 0});
    auto& body = object.AddComponent<Rigidbody2D>();
    f.Box(object, {1, 1});
    body.SetMass(2);
    // As a force, 10 on mass 2 accelerates by 5, which adds 0.1 over the one step it lasts and
    // nothing in the second. As an impulse it adds 10 / 2 = 5 before any step has run.
    body.AddForce({10, 0}, c.mode);
    EXPECT_NEAR(body.Velocity().x, c.afterCall, 1e-5);
    f.Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.afterOneStep, 1e-5);
    f.Steps(1);
    EXPECT_NEAR(body.Velocity().x, c.afterTwoSteps, 1e-5);
  }
}

TEST(Rigidbody2DTest, AngularVelocityIsInDegreesPerSecondAndTurnsTheTransform) {
  PhysicsFixture f;
  f.physics->SetGravity({0, 0});
  GameObject& wheel = f.Make("Wheel", {0, 0});
  auto& body = wheel.AddComponent<Rigidbody2D>();
  wheel.AddComponent<CircleCollider2D>();
  // Drag would slow the spin, and the angle would fall short of 90 after the second.
  body.SetAngularDrag(0);
  body.SetAngularVelocity(90);
  f.Steps(50);  // one second
  EXPECT_NEAR(body.AngularVelocity(), 90, 1e-3);
  EXPECT_NEAR(body.Rotation(), 90, 0.1);
  EXPECT_NEAR(wheel.GetTransform().EulerAngles().z, 90, 0.1);
}

TEST(Rigidbody2DTest, TransformFollowsTheBodyAndTheBodyFollowsAMovedTransform) {
  PhysicsFixture f;
  f.physics->SetGravity({0, 0});
  GameObject& platform = f.Make("Platform", {0, 0});
  GameObject& rider = f.Make("Rider", {0, 1}, &platform.GetTransform());
  auto& body = rider.AddComponent<Rigidbody2D>();
  f.Box(rider, {1, 1});
  body.SetVelocity({1, 0});

  f.Steps(10);  // the body moves the transform
  EXPECT_NEAR(rider.GetTransform().Position().x, 0.2f, 1e-4);

  // The body takes over the new place first and then moves on for one step at speed 1, so 5
  // becomes 5.02.
  rider.GetTransform().SetPosition({5, 5, 0});  // code moves it
  f.Steps(1);
  EXPECT_NEAR(body.Position().x, 5.02f, 1e-4);
  EXPECT_NEAR(body.Position().y, 5, 1e-4);

  // The rider stands at 5.02 when its parent jumps by 10, which puts it at 15.02; the next step
  // adds 0.02.
  platform.GetTransform().SetPosition({10, 0, 0});  // its parent moves: it rides along
  f.Steps(1);
  EXPECT_NEAR(body.Position().x, 15.04f, 1e-4);
  EXPECT_NEAR(rider.GetTransform().Position().x, 15.04f, 1e-4);
  EXPECT_NEAR(body.Velocity().x, 1, 1e-5);  // teleporting keeps the velocity
}

TEST(Rigidbody2DTest, KinematicMovePositionArrivesInOneStepAndPushes) {
  PhysicsFixture f;
  f.physics->SetGravity({0, 0});
  GameObject& pusher = f.Make("Pusher", {0, 0});
  auto& body = pusher.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  f.Box(pusher, {1, 1});
  GameObject& crate = f.Falling("Crate", {1.2f, 0});

  // The pusher's right edge goes from 0.5 to 1, into the space of the crate centred at 1.2. The
  // move must be spent in a single step: speed left over from it would carry the pusher past 0.5.
  body.MovePosition({0.5f, 0});
  f.Steps(1);
  EXPECT_NEAR(pusher.GetTransform().Position().x, 0.5f, 1e-4);
  EXPECT_NEAR(body.Velocity().x, 0, 1e-5);  // no drift after the move
  f.Steps(1);
  EXPECT_GT(crate.GetComponent<Rigidbody2D>()->Velocity().x, 0);
}

TEST(Rigidbody2DTest, ABodyWithoutPhysicsWorldSaysSoOnceAndKeepsItsValues) {
  ComponentRegistry registry;
  Logger log;
  std::vector<std::string> errors;
  log.AddSink([&](LogLevel, const std::string& text) { errors.push_back(text); });
  TempDataFolder data(std::map<std::string, std::string>{{"project.json", "{}"}});
  // This world is built by hand with no physics set up, so the body and the collider added below
  // find nothing to join.
  World world(registry, DataFolder(data.Root()), log);
  GameObject& object = world.CreateObject("Lonely");
  auto& body = object.AddComponent<Rigidbody2D>();
  object.AddComponent<BoxCollider2D>();
  body.SetVelocity({1, 2});
  body.AddForce({5, 5});
  // Switching the object off and on gives both components another occasion to complain; the count
  // below must still be two.
  object.SetActive(false);
  object.SetActive(true);
  world.Frame(0.02);
  // Neither gravity nor the force of {5, 5} has changed the velocity, as nothing simulates the
  // body.
  EXPECT_EQ(body.Velocity().y, 2);
  ASSERT_EQ(errors.size(), 2u);  // one for the body, one for the collider
  EXPECT_EQ(errors[0], "Lonely: Rigidbody2D: no physics world to join");
}

}  // namespace
}  // namespace engine
