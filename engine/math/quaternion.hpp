#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

// Rotations. Euler angles are degrees, applied about z, then x, then y.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  Vector3 EulerAngles() const;  // each in [0, 360)

  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;
};

}  // namespace engine
