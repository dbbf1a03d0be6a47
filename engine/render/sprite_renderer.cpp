/*
 * Registers a sprite's authored fields, numbers sprites as they are constructed and works out how
 * many tile copies cover a sprite.
 */
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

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
      .Field("size", &SpriteRenderer::Size)
      .Field("tile", &SpriteRenderer::Tile);
}

namespace {

// The negated tests also catch NaN, which falls back to a single copy. A length of 10 with tiles
// of 3 gives round(3.33), so 3 copies, each stretched to about 3.33.
int Copies(float length, float tile) {
  if (!(tile > 0) || !(length > 0)) return 1;
  // Bad data must not ask for millions of draws.
  constexpr float most = 1024;
  return static_cast<int>(std::clamp(std::round(length / tile), 1.0f, most));
}

}  // namespace

int SpriteRenderer::TilesAcross() const { return Copies(Size.x, Tile.x); }
int SpriteRenderer::TilesDown() const { return Copies(Size.y, Tile.y); }

}  // namespace engine
