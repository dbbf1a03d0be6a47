#pragma once

#include <memory>
#include <string>

#include "engine/math/vector2.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class AppFocus;
class Logger;
struct Input;

// The desktop window with its renderer: resizable, high-DPI aware, vsync where the driver
// gives it. F11 switches full screen.
class Window {
 public:
  struct Settings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
  };

  // Null, after an error line, when there is no display to open a window on.
  static std::unique_ptr<Window> Open(const Settings& settings, const Logger& log);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  SDL_Renderer& Renderer() const { return *renderer; }
  Vector2 OutputSize() const;  // pixels, so larger than the window on high-DPI screens
  double RefreshRate() const;  // 0 when the display does not say
  bool HasVsync() const { return vsync; }
  void ToggleFullscreen();
  void Present();

  // Handles what belongs to the window (close, F11, resize, focus) and hands every event
  // to the input. False once the player has closed the window.
  bool PumpEvents(Input& input, AppFocus& focus);

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
      : window(window), renderer(renderer), vsync(vsync) {}
  void TellScreenSize(Input& input) const;

  SDL_Window* window;
  SDL_Renderer* renderer;
  bool vsync;
};

}  // namespace engine
