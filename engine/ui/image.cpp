/*
 * Draws a rectangle of tinted art, or of plain colour when the art name is empty.
 */
#include "engine/ui/image.hpp"

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) {
  type.Field("art", &Image::Art).Field("color", &Image::Color);
}

// Only the `art` argument is drawn, so a caller that wants the Art field must pass it.
void Image::Draw(Renderer& renderer, const Rect& area, engine::Color tint,
                 const std::string& art) const {
  const engine::Color shown = Color * tint;
  if (shown.a <= 0) return;
  if (art.empty()) {
    renderer.FillRect(area, shown);
  } else {
    renderer.DrawImage(art, area, shown);
  }
}

}  // namespace engine
