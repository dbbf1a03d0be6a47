#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Logger;

// One font file opened once per pixel size, and the textures of rendered strings kept per
// (text, size, colour). Transparency is applied when drawing, so a fading label does not
// render new strings. Widths are kept too: wrapping measures every label each frame. Strings
// not drawn or measured for a while are let go.
class TextCache {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer& renderer, std::string fontFile, const Logger& log);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Null when the font cannot be opened (one error line says why).
  TTF_Font* Font(int pixelSize);
  float LineHeight(int pixelSize);
  float Width(std::string_view utf8, int pixelSize);
  // An empty result for empty text or a missing font.
  Rendered Get(std::string_view utf8, int pixelSize, Color color);

  void EndFrame();
  long Renderings() const { return renderings; }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t>;
  struct Entry {
    Rendered rendered;
    long lastUsed = 0;
  };
  struct Measured {
    float width = 0;
    long lastUsed = 0;
  };

  SDL_Renderer& renderer;
  std::string fontFile;
  const Logger& log;
  bool ready = false;
  bool fontReported = false;
  std::map<int, TTF_Font*> fonts;
  std::map<Key, Entry, std::less<>> strings;
  std::map<std::pair<std::string, int>, Measured, std::less<>> widths;
  long frame = 0;
  long renderings = 0;
};

}  // namespace engine
