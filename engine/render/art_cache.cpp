#include "engine/render/art_cache.hpp"

#include <SDL_image.h>
#include <SDL_render.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

bool IsSvg(std::string_view art) { return art.ends_with(".svg") || art.ends_with(".SVG"); }

// Bigger than any screen; keeps a bad size in data from asking for gigabytes.
constexpr int MaxSide = 8192;

// The art stretched to fill the drawn box exactly, in 32 bits. SVG keeps its aspect when
// rasterised and bitmaps have their own size; a texture of the drawn size is copied without
// scaling, which a software renderer does far faster.
SDL_Surface* ExactSize(SDL_Surface& loaded, int width, int height) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted || (converted->w == width && converted->h == height)) return converted;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (exact && SDL_SoftStretchLinear(converted, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    exact = nullptr;
  }
  SDL_FreeSurface(converted);
  return exact;
}

// Mirrors a 32-bit surface in place and tells whether every pixel is opaque.
bool MirrorAndCheckOpaque(SDL_Surface& surface, bool mirrored) {
  bool opaque = true;
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    if (mirrored) std::reverse(row, row + surface.w);
    for (int x = 0; x < surface.w && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
  }
  return opaque;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer& renderer, const DataFolder& data, const Logger& log)
    : renderer(renderer), data(data), log(log) {}

ArtCache::~ArtCache() {
  for (const auto& [key, made] : textures) SDL_DestroyTexture(made.texture);
}

ArtCache::Art ArtCache::Get(std::string_view art, int width, int height, bool mirrored) {
  if (width <= 0 || height <= 0 || art.empty()) return {};
  if (refused.contains(art)) return {};
  width = std::min(width, MaxSide);
  height = std::min(height, MaxSide);
  const auto found = textures.find(std::make_tuple(std::string(art), width, height, mirrored));
  if (found != textures.end()) return found->second;
  const std::string name(art);
  const Art made = Make(name, width, height, mirrored);
  if (made.texture) textures.emplace(Key{name, width, height, mirrored}, made);
  return made;
}

ArtCache::Art ArtCache::Make(const std::string& art, int width, int height, bool mirrored) {
  if (!DataFolder::IsPlainName(art)) {
    Refuse(art, "not a plain file name in data/art/");
    return {};
  }
  const std::string* bytes = FileBytes(art);
  if (!bytes) return {};
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* loaded = IsSvg(art) ? IMG_LoadSizedSVG_RW(stream, width, height)
                                   : IMG_Load_RW(stream, 0);
  SDL_RWclose(stream);
  ++rasterisations;
  SDL_Surface* surface = loaded ? ExactSize(*loaded, width, height) : nullptr;
  SDL_FreeSurface(loaded);
  if (!surface) {
    Refuse(art, std::string("cannot be read: ") + IMG_GetError());
    return {};
  }
  const bool opaque = MirrorAndCheckOpaque(*surface, mirrored);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Refuse(art, std::string("no texture: ") + SDL_GetError());
    return {};
  }
  return {texture, opaque};
}

const std::string* ArtCache::FileBytes(const std::string& art) {
  if (const auto it = files.find(art); it != files.end()) return &it->second;
  std::ifstream in(data.File("art/" + art), std::ios::binary);
  if (!in) {
    Refuse(art, "not found");
    return nullptr;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return &files.emplace(art, std::move(bytes)).first->second;
}

void ArtCache::Refuse(const std::string& art, const std::string& why) {
  refused.insert(art);
  log.Error("data/art/" + art + ": " + why);
}

}  // namespace engine
