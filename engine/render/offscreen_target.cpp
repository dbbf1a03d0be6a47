/*
 * Pairs a 32-bit surface with a software renderer that draws into it, and writes the surface out
 * as a PNG. If either creation fails the renderer stays null, so IsReady must be checked before
 * Renderer is used.
 */
#include "engine/render/offscreen_target.hpp"

#include <SDL_image.h>
#include <SDL_render.h>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer goes first because it draws into the surface.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}

bool OffscreenTarget::SavePng(const std::string& file, std::string& error) const {
  if (renderer) SDL_RenderFlush(renderer);  // drawing is batched until now
  if (!surface || IMG_SavePNG(surface, file.c_str()) != 0) {
    error = surface ? IMG_GetError() : SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
