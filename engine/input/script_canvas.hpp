#pragma once

#include "engine/math/vector2.hpp"
#include "engine/ui/canvas_scale.hpp"

namespace engine {

// Input scripts place touches on the 1280×720 reference canvas, fitted whole into the screen
// and centred, as the UI lays it out.
inline CanvasScale ScriptCanvas(Vector2 screen) {
  return CanvasScale::Compute(screen, {1280, 720}, CanvasScaleMode::Fit);
}

}  // namespace engine
