/*
 * Declares the SDL implementation of the drawing interface, which owns one art cache and one text
 * cache and shares a single SDL renderer with both.
 */
#pragma once

#include "engine/render/art_cache.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_cache.hpp"

struct SDL_Renderer;

namespace engine {

class DataFolder;
class Logger;

// Drawing through an SDL renderer: the window's, or a software one over a surface.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer& renderer, const DataFolder& data, std::string fontFile,
              const Logger& log);

  // Ages the text cache, so it belongs once after each drawn frame; without it unused strings
  // would never be freed.
  void EndFrame() { text.EndFrame(); }

  Vector2 OutputSize() const override;
  void DrawImage(std::string_view art, const Rect& destination, Color tint, bool flipX = false,
                 float angleDegrees = 0) override;
  void FillRect(const Rect& area, Color color) override;
  void DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color color,
                TextAlignment alignment) override;
  Vector2 MeasureText(std::string_view utf8, float pixelSize) override;

  long Rasterisations() const { return art.Rasterisations(); }
  long TextRenderings() const { return text.Renderings(); }

 private:
  // Borrowed, and it must outlive this object, because the text cache destroys its textures on
  // destruction.
  SDL_Renderer& renderer;
  ArtCache art;
  TextCache text;
};

}  // namespace engine
