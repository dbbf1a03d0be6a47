#include "engine/render/sprite_renderer.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer() {
  static long made = 0;
  creationSequence = made++;
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::Sprite)
      .Field("color", &SpriteRenderer::Tint)
      .Field("flipX", &SpriteRenderer::FlipX)
      .Field("sortingLayer", &SpriteRenderer::SortingLayer)
      .Field("orderInLayer", &SpriteRenderer::OrderInLayer)
      .Field("size", &SpriteRenderer::Size);
}

}  // namespace engine
