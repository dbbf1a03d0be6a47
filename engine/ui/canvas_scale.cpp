/*
 * Computes one uniform scale and a centring offset from a reference size to an output size; a
 * non-positive side in either gives the default CanvasScale.
 */
#include "engine/ui/canvas_scale.hpp"

#include <algorithm>

namespace engine {

CanvasScale CanvasScale::Compute(Vector2 output, Vector2 reference, CanvasScaleMode mode) {
  if (output.x <= 0 || output.y <= 0 || reference.x <= 0 || reference.y <= 0) return {};
  const float byWidth = output.x / reference.x;
  const float byHeight = output.y / reference.y;
  CanvasScale fit;
  switch (mode) {
    case CanvasScaleMode::Fit:
      fit.scale = std::min(byWidth, byHeight);
      break;
    case CanvasScaleMode::MatchWidth:
      fit.scale = byWidth;
      break;
    case CanvasScaleMode::MatchHeight:
      fit.scale = byHeight;
      break;
  }
  // Goes negative on a cropped axis: a 100x100 reference matched by width to 200x100 gives scale 2
  // and offset (0, -50).
  fit.offset = (output - reference * fit.scale) / 2;
  return fit;
}

}  // namespace engine
