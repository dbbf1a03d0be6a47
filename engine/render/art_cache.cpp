/*
 * Turns art files into SDL textures of the exact pixel size asked for and keeps them for the life
 * of the cache. Get looks in the texture map first; on a miss Make takes the file's bytes from
 * FileBytes, decodes them, fits them to the box, mirrors them if asked and uploads the result. A
 * failure inside Make or FileBytes goes through Refuse, and Get checks that set early, so art that
 * fails at one size is refused at every size. The renderer, data folder and log are held by
 * reference and must outlive the cache.
 */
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
  // Converting comes first because the linear stretch below needs both surfaces in one 32-bit
  // format. The caller keeps ownership of loaded and must free the surface returned.
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted || (converted->w == width && converted->h == height)) return converted;
  SDL_Surface* exact =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (exact && SDL_SoftStretchLinear(converted, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    exact = nullptr;
  }
  SDL_FreeSurface(converted);
  return exact;
}

// Works in place on 4-byte pixels, so it must run after ExactSize. Rows are found by pitch, since
// a row may be padded beyond its w pixels.
void Mirror(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    std::reverse(row, row + surface.w);
  }
}

// A texture of the pixels in area, without copying them first.
SDL_Texture* TextureOf(SDL_Renderer& renderer, SDL_Surface& surface, const SDL_Rect& area) {
  // The view borrows the surface's pixels and keeps its full pitch, so each view row steps over
  // the pixels outside area. With a pitch of 400, an area at x 3, y 2 starts at byte 2 * 400 + 3 *
  // 4 = 812.
  auto* first = static_cast<Uint8*>(surface.pixels) + area.y * surface.pitch + area.x * 4;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(first, area.w, area.h, 32, surface.pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!view) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer, view);
  SDL_FreeSurface(view);
  return texture;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer& renderer, const DataFolder& data, const Logger& log)
    : renderer(renderer), data(data), log(log) {}

ArtCache::~ArtCache() {
  for (const auto& [key, made] : textures) {
    if (made.core) SDL_DestroyTexture(made.core);
    SDL_DestroyTexture(made.texture);
  }
}

const ArtCache::Art* ArtCache::Get(std::string_view art, int width, int height, bool mirrored) {
  if (width <= 0 || height <= 0 || art.empty()) return nullptr;
  if (refused.contains(art)) return nullptr;
  // Clamped before the lookup, so widths of 9000 and 10000 share the one entry of 8192.
  width = std::min(width, MaxSide);
  height = std::min(height, MaxSide);
  // The map's transparent comparison accepts a string_view in the tuple, so a hit builds no
  // string.
  const auto found = textures.find(std::make_tuple(art, width, height, mirrored));
  if (found != textures.end()) return &found->second;
  const std::string name(art);
  std::optional<Art> made = Make(name, width, height, mirrored);
  if (!made) return nullptr;
  // Map nodes do not move, so the pointer handed out stays good while more art is added.
  return &textures.emplace(Key{name, width, height, mirrored}, std::move(*made)).first->second;
}

std::optional<ArtCache::Art> ArtCache::Make(const std::string& art, int width, int height,
                                            bool mirrored) {
  if (!DataFolder::IsPlainName(art)) {
    Refuse(art, "not a plain file name in data/art/");
    return std::nullopt;
  }
  const std::string* bytes = FileBytes(art);
  if (!bytes) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  // Neither loader closes the stream (the 0 tells IMG_Load_RW not to), so it is closed once below
  // for both.
  SDL_Surface* loaded =
      IsSvg(art) ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_Load_RW(stream, 0);
  SDL_RWclose(stream);
  ++rasterisations;
  SDL_Surface* surface = loaded ? ExactSize(*loaded, width, height) : nullptr;
  SDL_FreeSurface(loaded);
  if (!surface) {
    Refuse(art, std::string("cannot be read: ") + IMG_GetError());
    return std::nullopt;
  }
  // Must come before FindArtParts, so that the core and rim rectangles describe the mirrored
  // picture.
  if (mirrored) Mirror(*surface);
  Art made;
  made.parts = FindArtParts(*surface);
  made.texture = SDL_CreateTextureFromSurface(&renderer, surface);
  if (made.texture && made.parts.core.w > 0) {
    made.core = TextureOf(renderer, *surface, made.parts.core);
  }
  SDL_FreeSurface(surface);
  // A core rectangle without its texture counts as failure too. The whole texture is destroyed
  // here because the destructor only reaches entries stored in the map.
  if (!made.texture || (made.parts.core.w > 0 && !made.core)) {
    Refuse(art, std::string("no texture: ") + SDL_GetError());
    if (made.texture) SDL_DestroyTexture(made.texture);
    return std::nullopt;
  }
  return made;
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
