#pragma once

#include <string_view>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/text_alignment.hpp"

namespace engine {

// Drawing in output pixels. The window's renderer and the off-screen one behind
// headless screenshots both implement it.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual Vector2 OutputSize() const = 0;
  // Art from data/art/ (SVG or PNG), rasterised once per drawn size and cached.
  virtual void DrawImage(std::string_view art, const Rect& destination, Color tint,
                         bool flipX = false, float angleDegrees = 0) = 0;
  virtual void FillRect(const Rect& area, Color color) = 0;
  virtual void DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color color,
                        TextAlignment alignment) = 0;
  virtual Vector2 MeasureText(std::string_view utf8, float pixelSize) = 0;
};

// Something drawn in screen space after the world (a UI canvas, the video panel).
class ScreenDrawable {
 public:
  virtual ~ScreenDrawable() = default;
  virtual int DrawOrder() const { return 0; }  // higher draws later, on top
  virtual void DrawOnScreen(Renderer& renderer) = 0;
};

}  // namespace engine
