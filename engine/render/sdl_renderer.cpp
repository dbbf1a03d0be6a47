/*
 * Turns image, rectangle and text requests in output pixels into SDL render calls. Images come
 * from the art cache at a rounded size, while text passes through line layout and then the text
 * cache, one texture per line. Cached textures are shared between draws, so the tint, alpha and
 * blend state that varies is set again before the copies that depend on it.
 */
#include "engine/render/sdl_renderer.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/render/text_layout.hpp"

namespace engine {
namespace {

// Clamping comes first because a value outside 0..1 would not fit a byte. Rounding takes 0.5 to
// 128, where truncating would give 127.
Uint8 Byte(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Copies queued after this take the tint and blend mode; those queued before keep theirs.
void Tint(SDL_Texture& texture, Color tint, SDL_BlendMode mode) {
  SDL_SetTextureColorMod(&texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(&texture, Byte(tint.a));
  SDL_SetTextureBlendMode(&texture, mode);
}

// A size under half a pixel would round to 0, so 1 is the floor: 0.3 gives 1 and 15.5 gives 16.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, const DataFolder& data, std::string fontFile,
                         const Logger& log)
    : renderer(renderer), art(renderer, data, log), text(renderer, std::move(fontFile), log) {}

Vector2 SdlRenderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::DrawImage(std::string_view name, const Rect& destination, Color tint, bool flipX,
                            float angleDegrees) {
  if (tint.a <= 0) return;
  const int width = static_cast<int>(std::lround(destination.width));
  const int height = static_cast<int>(std::lround(destination.height));
  const ArtCache::Art* found = art.Get(name, width, height, flipX);
  if (!found) return;
  // Opaque pixels need no blending, which a software renderer does pixel by pixel.
  const SDL_BlendMode opaqueMode = tint.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // At its rasterised size the art is copied, not scaled.
  const float left = std::round(destination.x + (destination.width - width) / 2);
  // Half of the rounding difference goes to each side before snapping to a whole pixel: height
  // 10.4 at y 20 draws 10 pixels from round(20.2), which is 20.
  const float top = std::round(destination.y + (destination.height - height) / 2);
  if (angleDegrees != 0) {
    // A turned image is drawn as one whole texture, about the centre of its rectangle, which is
    // what SDL takes a null centre to mean. The flip was already requested from the cache, so SDL
    // must not mirror it again.
    Tint(*found->texture, tint, found->parts.opaque ? opaqueMode : SDL_BLENDMODE_BLEND);
    const SDL_FRect to{left, top, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyExF(&renderer, found->texture, nullptr, &to, angleDegrees, nullptr,
                      SDL_FLIP_NONE);
    return;
  }
  // Part rectangles are relative to the art's own top left corner, so the drawn position is added
  // here.
  const auto copy = [&](SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& at) {
    const SDL_FRect to{left + static_cast<float>(at.x), top + static_cast<float>(at.y),
                       static_cast<float>(at.w), static_cast<float>(at.h)};
    SDL_RenderCopyF(&renderer, &texture, &from, &to);
  };
  const ArtParts& parts = found->parts;
  // Rim pieces are blended even at full alpha. The core has a texture of its own, so its blend
  // mode can differ without disturbing the rim's.
  if (!parts.rim.empty()) Tint(*found->texture, tint, SDL_BLENDMODE_BLEND);
  for (const SDL_Rect& part : parts.rim) copy(*found->texture, part, part);
  if (found->core) {
    Tint(*found->core, tint, opaqueMode);
    // The core texture is read from 0,0, while parts.core says where it lands within the art.
    copy(*found->core, {0, 0, parts.core.w, parts.core.h}, parts.core);
  }
}

void SdlRenderer::FillRect(const Rect& area, Color color) {
  SDL_SetRenderDrawBlendMode(&renderer, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
  const SDL_FRect rect{area.x, area.y, area.width, area.height};
  SDL_RenderFillRectF(&renderer, &rect);
}

void SdlRenderer::DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color color,
                           TextAlignment alignment) {
  if (color.a <= 0 || utf8.empty()) return;
  const int size = PixelSize(pixelSize);
  // Binds the rounded size, so that wrapping measures with the same font size the lines are
  // rendered in.
  const auto width = [this, size](std::string_view line) { return text.Width(line, size); };
  for (const TextLine& line : LayOutText(utf8, box, text.LineHeight(size), alignment, width)) {
    const TextCache::Rendered rendered = text.Get(line.text, size, color);
    // A blank line has no texture to copy, but layout has already left room for its height.
    if (!rendered.texture) continue;
    SDL_SetTextureAlphaMod(rendered.texture, Byte(color.a));
    const SDL_FRect to{std::round(line.topLeft.x), std::round(line.topLeft.y),
                       static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
    SDL_RenderCopyF(&renderer, rendered.texture, nullptr, &to);
  }
}

Vector2 SdlRenderer::MeasureText(std::string_view utf8, float pixelSize) {
  const int size = PixelSize(pixelSize);
  float widest = 0;
  int lines = 0;
  std::size_t start = 0;
  // The comparison includes the end position, so empty text counts as one line and "a\n" as two.
  // Nothing is wrapped here: only newlines split the text.
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    widest = std::max(widest, text.Width(utf8.substr(start, end - start), size));
    ++lines;
    start = end + 1;
  }
  return {widest, text.LineHeight(size) * static_cast<float>(lines)};
}

}  // namespace engine
