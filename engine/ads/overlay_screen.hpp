#pragma once

namespace engine {

class ScreenDrawable;

// The drawing pass's list of full-screen overlays, drawn above everything else.
class OverlayScreen {
 public:
  virtual ~OverlayScreen() = default;
  // False when nothing can be drawn now.
  virtual bool Add(ScreenDrawable& drawable) = 0;
  virtual void Remove(ScreenDrawable& drawable) = 0;
};

}  // namespace engine
