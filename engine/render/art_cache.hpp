#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/art_parts.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DataFolder;
class Logger;

// Textures of data/art/ files (SVG or PNG), made at the size they are drawn, once per size. Art
// that cannot be used gives one error line and is not tried again.
class ArtCache {
 public:
  ArtCache(SDL_Renderer& renderer, const DataFolder& data, const Logger& log);
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;
  ~ArtCache();

  struct Art {
    SDL_Texture* texture = nullptr;  // the whole art
    SDL_Texture* core = nullptr;     // the pixels of parts.core, null when it is empty
    ArtParts parts;
  };

  // Null when the art cannot be drawn. Mirrored art is kept as a texture of its own: a
  // software renderer mirrors slowly.
  const Art* Get(std::string_view art, int width, int height, bool mirrored = false);

  long Rasterisations() const { return rasterisations; }
  std::size_t TextureCount() const { return textures.size(); }

 private:
  using Key = std::tuple<std::string, int, int, bool>;

  std::optional<Art> Make(const std::string& art, int width, int height, bool mirrored);
  const std::string* FileBytes(const std::string& art);
  void Refuse(const std::string& art, const std::string& why);

  SDL_Renderer& renderer;
  const DataFolder& data;
  const Logger& log;
  std::map<std::string, std::string, std::less<>> files;  // bytes read once per art
  std::map<Key, Art, std::less<>> textures;
  std::set<std::string, std::less<>> refused;
  long rasterisations = 0;
};

}  // namespace engine
