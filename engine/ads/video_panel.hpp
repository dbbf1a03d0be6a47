#pragma once

#include "engine/math/vector2.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// The local test video: a dark full-screen backdrop, a little hopping animation, the
// seconds left and a skip control.
class VideoPanel final : public ScreenDrawable {
 public:
  explicit VideoPanel(double length) : length(length) {}

  void SetElapsed(double seconds) { elapsed = seconds; }
  // Whole seconds still to go, counted down to 1.
  int SecondsLeft() const;
  // Where the skip control sits on a screen of this size, in its pixels.
  static Rect SkipControl(Vector2 screenSize);

  void DrawOnScreen(Renderer& renderer) override;

 private:
  void DrawAnimation(Renderer& renderer, const Rect& stage) const;

  double length;
  double elapsed = 0;
};

}  // namespace engine
