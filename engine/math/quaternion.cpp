/*
 * Builds rotations from an axis and angle or from Euler degrees, combines them, turns vectors and
 * reads the angles back. In a product the right-hand rotation applies first, which gives Euler its
 * z, x, y order.
 */
#include "engine/math/quaternion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // The remainder keeps the sign of its input: -90 is still -90 here and becomes 270.
  if (wrapped < 0) wrapped += 360.0f;
  // Values a hair below 360 are 0 for every caller comparing facings.
  if (wrapped > 359.9995f) wrapped = 0;
  return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  const float half = degrees * DegToRad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const float sinX = std::clamp(2 * (w * x - y * z), -1.0f, 1.0f);
  float ex, ey, ez;
  // With x at 90 or -90 degrees, the y and z turns share one axis and cannot be told apart, so z
  // is reported as 0 and y takes the whole turn.
  if (std::abs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * RadToDeg * -1.0f;
    ez = 0;
  } else {
    ex = std::asin(sinX) * RadToDeg;
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * RadToDeg;
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * RadToDeg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // A shorter form of q * v * inverse(q) that holds only for unit quaternions.
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(x * x + y * y + z * z + w * w);
  // A length near zero leaves no rotation to scale up, so the result is the identity.
  if (length < 1e-9f) return {};
  return {x / length, y / length, z / length, w / length};
}

}  // namespace engine
