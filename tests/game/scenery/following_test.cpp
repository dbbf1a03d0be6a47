/*
 * Checks how a camera with a Following component trails a cone. Each test builds a fresh
 * FollowRig, moves the cone and lets the world run one frame at a time; the camera's position then
 * shows whether it snapped, glided or stayed put. Two parameterised suites cover the length of a
 * glide and the effect of the cone's scale and rotation on the offset.
 */
#include "game/scenery/following.hpp"

#include <gtest/gtest.h>

#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

constexpr float Frame = 0.1f;

// A camera at depth −10 following a cone with offset (1, 2); frames of 0.1 s.
struct FollowRig {
  // Cone plus offset, (0.5, 0) + (1, 2), gives the camera's own x and y, so it starts on its goal
  // and has no way to cover until the cone moves.
  FollowRig() {
    cone.GetTransform().SetPosition({0.5f, 0, 0});
    camera.GetTransform().SetPosition({1.5f, 2, -10});
    following.cone = &cone;
    following.offset = {1, 2, 0};
    following.speed = 5;
    following.distanceCameraCone = 1;
  }
  engine::Vector3 Camera() const { return camera.GetTransform().Position(); }
  void MoveCone(engine::Vector3 to) {
    cone.GetTransform().SetPosition(to);
    world.Frame(Frame);
  }

  // Declaration order matters: the fixture needs the folder, world refers into the fixture, and
  // the objects come from world.
  TempDataFolder data;
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  engine::GameObject& cone = world.CreateObject("Cone");
  engine::GameObject& camera = world.CreateObject("Camera");
  Following& following = camera.AddComponent<Following>();
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Following, SnapsOntoTheGoalWhenClose) {
  FollowRig rig;
  // The goal shifts by (0.7, 0.5), about 0.86 and so under distanceCameraCone; a glide would cover
  // only 0.5.
  rig.MoveCone({1.2f, 0.5f, 0});
  ExpectNear(rig.Camera(), {2.2f, 2.5f, -10});
}

struct GlideCase {
  const char* name;
  float coneX;  // the cone moves there from 0.5 in one frame
  float speed;
  float travelled;
};

class FollowingGlide : public testing::TestWithParam<GlideCase> {};

// Beyond distanceCameraCone the camera glides at `speed`, and never past the goal.
TEST_P(FollowingGlide, GlidesTowardsTheGoal) {
  const GlideCase& c = GetParam();
  FollowRig rig;
  rig.following.speed = c.speed;
  rig.MoveCone({c.coneX, 0, 0});
  ExpectNear(rig.Camera(), {1.5f + c.travelled, 2, -10});
}

// In 0.1 s, speed 5 covers 0.5 and speed 60 covers exactly 6. Speed 1000 could cover 100, so those
// cases end at the goal after 4 and 1.1.
INSTANTIATE_TEST_SUITE_P(Cases, FollowingGlide,
                         testing::Values(GlideCase{"OneStepOfSpeed", 10.5f, 5, 0.5f},
                                         GlideCase{"StepEndsOnTheGoal", 6.5f, 60, 6},
                                         GlideCase{"StepLongerThanTheWay", 4.5f, 1000, 4},
                                         GlideCase{"JustBeyondSnapping", 1.6f, 1000, 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Following, GlidesAlongTheStraightLineAndArrives) {
  FollowRig rig;
  const engine::Vector3 goal{1.5f + 3, 2 + 4, -10};
  float last = engine::Vector3::Distance(rig.Camera(), goal);
  // The way is 5 long (3 across, 4 up) at 0.5 a frame, so 20 frames are ample. The last, i = 19,
  // puts the cone at exactly y = 4.
  for (int i = 0; i < 20; ++i) {
    // The cone shuffles on the spot so that the camera keeps moving.
    rig.MoveCone({3.5f, 4 + (i % 2 ? 0.0f : 1e-4f), 0});
    const engine::Vector3 at = rig.Camera();
    const float now = engine::Vector3::Distance(at, goal);
    EXPECT_LE(now, last + 1e-3f);
    last = now;
    EXPECT_NEAR((at.x - 1.5f) * 4, (at.y - 2) * 3, 1e-3f);  // on the line from the start
  }
  ExpectNear(rig.Camera(), goal);
}

TEST(Following, StopsWhileTheConeStandsStill) {
  FollowRig rig;
  rig.MoveCone({10.5f, 0, 0});
  const engine::Vector3 stopped = rig.Camera();
  ASSERT_NE(stopped, (engine::Vector3{1.5f, 2, -10}));
  // The camera is still 9.5 short of its goal, so it is the resting cone that holds it, not
  // arrival.
  for (int i = 0; i < 5; ++i) rig.world.Frame(Frame);
  EXPECT_EQ(rig.Camera(), stopped);

  rig.MoveCone({10.6f, 0, 0});
  EXPECT_NE(rig.Camera(), stopped);
}

struct OffsetCase {
  const char* name;
  engine::Vector3 scale;
  float yaw;
  engine::Vector3 offset;  // the offset in effect
};

class FollowingOffset : public testing::TestWithParam<OffsetCase> {};

// A turn by rotation keeps the offset; only a negative x scale mirrors it.
TEST_P(FollowingOffset, KeepsTheOffsetOnceSettled) {
  const OffsetCase& c = GetParam();
  FollowRig rig;
  rig.cone.GetTransform().SetLocalScale(c.scale);
  rig.cone.GetTransform().SetEulerAngles({0, c.yaw, 0});
  rig.following.speed = 1000;
  // A frame can cover 100 here, more than any of these hops, so one frame settles the camera.
  for (float x : {3.0f, 7.0f, 7.5f, -2.0f}) {
    rig.MoveCone({x, 1, 0});
    ExpectNear(rig.Camera(), {x + c.offset.x, 1 + c.offset.y, -10});
  }
}

// Mirroring flips both parts of the offset: with the cone at (3, 1) the camera settles at (2, -1).
INSTANTIATE_TEST_SUITE_P(Cases, FollowingOffset,
                         testing::Values(OffsetCase{"FacingRight", {1, 1, 1}, 0, {1, 2, 0}},
                                         OffsetCase{"TurnedByRotation", {1, 1, 1}, 180, {1, 2, 0}},
                                         OffsetCase{"MirroredByScale", {-1, 1, 1}, 0, {-1, -2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
