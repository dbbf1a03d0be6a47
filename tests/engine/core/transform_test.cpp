/*
 * Exercises Transform inside a real World: angle round trips, conversion between local and world
 * space, reparenting, and the active state passed down a branch. Each test gets its own fixture
 * with a fresh parent and child, sets local values and compares the world values that come back.
 */
#include "engine/core/transform.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// Compares with an absolute tolerance because rotations go through float trigonometry. Angles are
// compared as plain numbers too, so 360 would not match 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public ::testing::Test {
 protected:
  // Declaration order matters: the world is built from the registry and the log, and the child
  // from the parent.
  ComponentRegistry registry;
  Logger log;
  World world{registry, DataFolder("/nonexistent"), log};
  Transform& parent = world.CreateObject("Parent").GetTransform();
  Transform& child = world.CreateObject("Child", &parent).GetTransform();
};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  for (const Vector3 angles : {Vector3{0, 180, 0}, Vector3{0, 0, 90}, Vector3{30, 45, 60},
                               Vector3{0, 180, 270}, Vector3{350, 10, 20}}) {
    ExpectNear(Quaternion::Euler(angles).EulerAngles(), angles);
  }
}

TEST_F(TransformTest, FacingLeftMirrorsRightAndChildOffsets) {
  parent.SetLocalPosition({2, 1, 0});
  child.SetLocalPosition({1, 0.5f, 0});
  ExpectNear(child.Position(), {3, 1.5f, 0});
  parent.SetLocalEulerAngles({0, 180, 0});
  ExpectNear(parent.Right(), {-1, 0, 0});
  ExpectNear(parent.Up(), {0, 1, 0});
  // The half turn about Y flips the child's x offset only: 2 - 1 = 1 and 1 + 0.5 = 1.5.
  ExpectNear(child.Position(), {1, 1.5f, 0});
}

TEST_F(TransformTest, WorldValuesGoThroughRotationAndScale) {
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  child.SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2), then
  // (1, 2).
  ExpectNear(child.Position(), {1, 2, 0});
  child.SetPosition({0, 0, 0});
  // The way back: (0, 0) less the parent's position is (-1, 0), turned by -90 degrees (0, 1),
  // halved (0, 0.5).
  ExpectNear(child.LocalPosition(), {0, 0.5f, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -2, 0})), {3, -2, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessToldNot) {
  parent.SetLocalPosition({5, 0, 0});
  Transform& other = world.CreateObject("Other").GetTransform();
  other.SetLocalPosition({1, 1, 0});
  other.SetParent(&parent);
  ExpectNear(other.Position(), {1, 1, 0});
  ExpectNear(other.LocalPosition(), {-4, 1, 0});
  // With false the local position (-4, 1) is kept, so without a parent it becomes the world
  // position.
  other.SetParent(nullptr, false);
  ExpectNear(other.Position(), {-4, 1, 0});
  parent.SetParent(&child);  // a cycle is refused
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, InactiveParentHidesTheWholeBranch) {
  GameObject& parentObject = parent.GetGameObject();
  GameObject& childObject = child.GetGameObject();
  parentObject.SetActive(false);
  EXPECT_TRUE(childObject.ActiveSelf());
  EXPECT_FALSE(childObject.ActiveInHierarchy());
  EXPECT_EQ(world.Find("Child"), nullptr);
  EXPECT_EQ(world.FindIncludingInactive("Child"), &childObject);
  parentObject.SetActive(true);
  EXPECT_TRUE(childObject.ActiveInHierarchy());
}

}  // namespace
}  // namespace engine
