#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

// A piece of a collider in the collider object's own space, offset included.
struct LocalShape {
  enum class Kind { Circle, Polygon, Chain };

  Kind kind = Kind::Polygon;
  std::vector<Vector2> points;  // a circle's centre, a convex polygon's corners, a chain's points
  float radius = 0;
};

}  // namespace engine
