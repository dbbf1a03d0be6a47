/*
 * Renders strings to textures with SDL_ttf and remembers them, along with fonts and measured
 * widths. Each lookup stamps its entry with the current frame number, which EndFrame advances
 * before it periodically sweeps out stale entries. Width and Get both depend on Font, so without a
 * usable font they return zero or an empty result.
 */
#include "engine/render/text_cache.hpp"

#include <SDL_render.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

// Frames a string may go undrawn before its texture is freed; a counter that changes
// every frame would otherwise fill memory.
constexpr long KeepFrames = 120;
constexpr int MaxPixelSize = 512;

std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::uint32_t PackRgb(Color color) {
  return (Channel(color.r) << 16) | (Channel(color.g) << 8) | Channel(color.b);
}

}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, std::string fontFile, const Logger& log)
    : renderer(renderer), fontFile(std::move(fontFile)), log(log) {
  // Remembered so that the destructor calls TTF_Quit only to balance a TTF_Init that succeeded.
  ready = TTF_Init() == 0;
  if (!ready) log.Error(std::string("text: SDL_ttf cannot start: ") + TTF_GetError());
}

TextCache::~TextCache() {
  for (auto& [key, entry] : strings) SDL_DestroyTexture(entry.rendered.texture);
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (ready) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (!ready) return nullptr;
  // Clamped before the lookup, so every size above 512 shares one font entry.
  pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
  if (const auto it = fonts.find(pixelSize); it != fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (!font && !fontReported) {
    fontReported = true;
    log.Error(fontFile + ": cannot open the font: " + TTF_GetError());
  }
  // A null is stored too, so a file that failed to open is not tried again at that size.
  fonts[pixelSize] = font;
  return font;
}

float TextCache::LineHeight(int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  // Without a font the pixel size stands in, so layout still gets a usable line height.
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

float TextCache::Width(std::string_view utf8, int pixelSize) {
  if (utf8.empty()) return 0;
  std::pair<std::string, int> key{std::string(utf8), pixelSize};
  if (const auto it = widths.find(key); it != widths.end()) {
    it->second.lastUsed = frame;
    return it->second.width;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return 0;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, key.first.c_str(), &width, &height);
  widths.emplace(std::move(key), Measured{static_cast<float>(width), frame});
  return static_cast<float>(width);
}

// The cache keeps ownership of the returned texture. It stays valid until a sweep in EndFrame
// drops it or the cache is destroyed, so callers must not free it or hold on to it.
TextCache::Rendered TextCache::Get(std::string_view utf8, int pixelSize, Color color) {
  if (utf8.empty()) return {};
  Key key{std::string(utf8), pixelSize, PackRgb(color)};
  if (const auto it = strings.find(key); it != strings.end()) {
    it->second.lastUsed = frame;
    return it->second.rendered;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), ink);
  ++renderings;
  if (!surface) return {};
  Rendered rendered{SDL_CreateTextureFromSurface(&renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!rendered.texture) return {};
  SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
  strings.emplace(std::move(key), Entry{rendered, frame});
  return rendered;
}

void TextCache::EndFrame() {
  ++frame;
  // Sweeping only every 120 frames keeps most frames cheap. A string last used in frame 1 is 119
  // frames old at frame 120 and stays, then goes at frame 240.
  if (frame % KeepFrames != 0) return;
  const auto unused = [this](const auto& item) {
    return frame - item.second.lastUsed > KeepFrames;
  };
  std::erase_if(strings, [&unused](auto& item) {
    if (!unused(item)) return false;
    // The map holds a bare pointer, so the texture has to be destroyed as its entry is erased.
    SDL_DestroyTexture(item.second.rendered.texture);
    return true;
  });
  std::erase_if(widths, unused);
}

}  // namespace engine
