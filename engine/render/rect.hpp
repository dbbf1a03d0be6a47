#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

// A rectangle in pixels, origin at the top left, y growing downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace engine
