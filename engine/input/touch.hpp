#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen during this frame, in screen pixels (y down).
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 delta;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
