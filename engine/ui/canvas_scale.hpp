#pragma once

#include "engine/math/vector2.hpp"
#include "engine/render/rect.hpp"

namespace engine {

// How the reference canvas fits the output: Fit keeps all of it visible, the match modes
// fill the width or the height and may crop the other way.
enum class CanvasScaleMode { Fit, MatchWidth, MatchHeight };

// Maps reference-canvas units to output pixels; the reference area sits centred.
struct CanvasScale {
  float scale = 1;
  Vector2 offset;  // output pixels of the reference area's top-left corner

  static CanvasScale Compute(Vector2 output, Vector2 reference, CanvasScaleMode mode);

  Vector2 ToScreen(Vector2 point) const { return offset + point * scale; }
  Vector2 ToReference(Vector2 pixel) const { return (pixel - offset) / scale; }
  Rect ToScreen(const Rect& area) const {
    const Vector2 corner = ToScreen(Vector2{area.x, area.y});
    return {corner.x, corner.y, area.width * scale, area.height * scale};
  }
  // The whole output in reference units, so that stretched anchors reach the screen's edges.
  Rect ScreenInReference(Vector2 output) const {
    const Vector2 corner = ToReference(Vector2{0, 0});
    return {corner.x, corner.y, output.x / scale, output.y / scale};
  }
};

}  // namespace engine
