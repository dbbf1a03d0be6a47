#include "engine/render/art_parts.hpp"

#include <SDL_surface.h>

#include <algorithm>

namespace engine {
namespace {

Uint8 Alpha(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  return static_cast<Uint8>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
}

// The smallest rectangle inside area holding every pixel that is not fully transparent.
SDL_Rect Visible(const SDL_Surface& surface, const SDL_Rect& area) {
  int left = area.x + area.w;
  int right = area.x - 1;
  int top = area.y + area.h;
  int bottom = area.y - 1;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (Alpha(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// The largest rectangle of opaque pixels: for each row, the opaque run above every column,
// and the widest stack of runs at least as tall.
SDL_Rect LargestOpaque(const SDL_Surface& surface) {
  std::vector<int> heights(surface.w + 1, 0);  // the extra column closes every run
  std::vector<int> stack;
  SDL_Rect best{};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      heights[x] = Alpha(surface, x, y) == 0xff ? heights[x] + 1 : 0;
    }
    stack.clear();
    for (int x = 0; x <= surface.w; ++x) {
      while (!stack.empty() && heights[stack.back()] >= heights[x]) {
        const int height = heights[stack.back()];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if ((x - left) * height > best.w * best.h) best = {left, y - height + 1, x - left, height};
      }
      stack.push_back(x);
    }
  }
  return best;
}

}  // namespace

ArtParts FindArtParts(const SDL_Surface& surface) {
  ArtParts parts;
  const SDL_Rect visible = Visible(surface, {0, 0, surface.w, surface.h});
  if (visible.w == 0) return parts;
  SDL_Rect core = LargestOpaque(surface);
  parts.opaque = core.w == surface.w && core.h == surface.h;
  // Each part is one more copy; a small core is not worth its own.
  if (core.w * core.h * 4 < visible.w * visible.h) {
    parts.rim.push_back(visible);
    return parts;
  }
  // SDL copies rows of a multiple of 16 bytes with streaming stores, many times slower than
  // a plain copy when the rows are short; one column fewer avoids them.
  if (core.w % 4 == 0) --core.w;
  parts.core = core;
  const int coreRight = core.x + core.w;
  const int coreBottom = core.y + core.h;
  const SDL_Rect around[] = {
      {visible.x, visible.y, visible.w, core.y - visible.y},
      {visible.x, coreBottom, visible.w, visible.y + visible.h - coreBottom},
      {visible.x, core.y, core.x - visible.x, core.h},
      {coreRight, core.y, visible.x + visible.w - coreRight, core.h},
  };
  for (const SDL_Rect& band : around) {
    if (band.w <= 0 || band.h <= 0) continue;
    const SDL_Rect shown = Visible(surface, band);
    if (shown.w > 0) parts.rim.push_back(shown);
  }
  return parts;
}

}  // namespace engine
