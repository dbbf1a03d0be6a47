#pragma once

#include <SDL_rect.h>

#include <vector>

struct SDL_Surface;

namespace engine {

// A software renderer blends pixel by pixel, even where nothing shows. Art drawn unturned is
// therefore copied as an opaque core, without blending, and the rim around it, blended; the
// see-through margin is not drawn at all. The picture is the same as blending the whole art.
struct ArtParts {
  bool opaque = false;        // every pixel of the art
  SDL_Rect core{};            // every pixel opaque; empty when none is worth copying apart
  std::vector<SDL_Rect> rim;  // the other visible pixels lie in these
};

// Of a 32-bit ARGB surface.
ArtParts FindArtParts(const SDL_Surface& surface);

}  // namespace engine
