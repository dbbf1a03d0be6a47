/*
 * Translates between a 3D transform and the flat position and angle of a Box2D body. The last
 * agreed pose is kept: Place and WriteBack renew it, and Moved compares the transform with it to
 * tell outside changes from the body's own motion.
 */
#include "engine/physics/body_pose.hpp"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>

#include "engine/core/transform.hpp"

namespace engine {
namespace {

constexpr float Tolerance = 1e-5f;
constexpr float Degrees = 180 / std::numbers::pi_v<float>;

// The difference is wrapped to a half turn either way, so 359 and -1 degrees count as equal.
bool SameAngle(float a, float b) {
  return std::abs(std::remainder(a - b, 2 * std::numbers::pi_v<float>)) <= Tolerance;
}

}  // namespace

BodyPose::Pose BodyPose::Read(const Transform& transform) {
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  const Vector3 right = rotation * Vector3{1, 0, 0};
  // Turned about the vertical axis, the forward axis points away from the viewer.
  const bool mirrored = (rotation * Vector3{0, 0, 1}).z < 0;
  // Unturned but mirrored, the right axis is (-1, 0); negating it gives angle 0 instead of 180
  // degrees.
  const float angle = mirrored ? std::atan2(-right.y, -right.x) : std::atan2(right.y, right.x);
  return {{position.x, position.y}, angle, mirrored};
}

void BodyPose::Place(b2Body& body, const Transform& transform) {
  last = Read(transform);
  body.SetTransform({last.position.x, last.position.y}, last.angle);
}

bool BodyPose::Moved(const Transform& transform) const {
  const Pose now = Read(transform);
  return std::abs(now.position.x - last.position.x) > Tolerance ||
         std::abs(now.position.y - last.position.y) > Tolerance ||
         !SameAngle(now.angle, last.angle) || now.mirrored != last.mirrored;
}

void BodyPose::WriteBack(const b2Body& body, Transform& transform) {
  const b2Vec2 position = body.GetPosition();
  const float angle = body.GetAngle();
  // Compared exactly, so a resting body leaves the transform untouched; depth is kept from the
  // transform.
  if (position.x != last.position.x || position.y != last.position.y) {
    transform.SetPosition({position.x, position.y, transform.Position().z});
  }
  // last.angle advances only when written, so turns too small to count add up until they pass the
  // tolerance.
  if (!SameAngle(angle, last.angle)) {
    const float degrees = angle * Degrees;
    transform.SetRotation(last.mirrored ? Quaternion::Euler({0, 180, -degrees})
                                        : Quaternion::Euler({0, 0, degrees}));
    last.angle = angle;
  }
  last.position = {position.x, position.y};
}

}  // namespace engine
