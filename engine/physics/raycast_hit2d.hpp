#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* Collider = nullptr;
  Vector2 Point;
  Vector2 Normal;
  float Distance = 0;
  float Fraction = 0;  // of the ray's length
};

}  // namespace engine
