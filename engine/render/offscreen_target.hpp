#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A software renderer drawing into a surface of its own, for headless screenshots and
// benchmarks; needs no window and no video device.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  ~OffscreenTarget();

  bool IsReady() const { return renderer != nullptr; }
  SDL_Renderer& Renderer() const { return *renderer; }
  // False, with SDL's reason in `error`, when the file cannot be written.
  bool SavePng(const std::string& file, std::string& error) const;

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace engine
