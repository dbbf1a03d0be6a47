/*
 * Owns an SDL window, its renderer and a hold on SDL's video subsystem. Open acquires them in the
 * order subsystem, window, renderer and undoes the earlier steps when a later one fails; the
 * destructor releases them in reverse. PumpEvents empties the event queue, acts on what concerns
 * the window and passes each event on to the input, which also learns the output size in pixels
 * from here.
 */
#include "engine/app/window.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/app/app_focus.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

namespace engine {

std::unique_ptr<Window> Window::Open(const Settings& settings, const Logger& log) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log.Error(std::string("window: no display: ") + SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!window) {
    log.Error(std::string("window: cannot open: ") + SDL_GetError());
    // SDL counts subsystem starts, so each successful start needs one matching quit, on the
    // failure paths too.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // The software renderer is requested without vsync, one reason why `vsync` is read back from the
  // renderer below instead of assumed.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log.Error(std::string("window: no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log.Info(std::string("window: ") + info.name + (vsync ? " renderer with vsync" : " renderer"));
  return std::unique_ptr<Window>(new Window(window, renderer, vsync));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2 Window::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

double Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  // SDL gives a negative index on failure; the first display is asked then.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

void Window::ToggleFullscreen() {
  // The state is read from SDL rather than kept in a field, so the two cannot drift apart.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_RenderPresent(renderer); }

void Window::TellScreenSize(Input& input) const {
  const Vector2 size = OutputSize();
  input.SetScreenSize(size.x, size.y);
}

bool Window::PumpEvents(Input& input, AppFocus& focus) {
  // Told on every call, so the input knows the size even when no resize event has arrived.
  TellScreenSize(input);
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    // Key repeats are ignored, otherwise holding F11 would flip the mode again and again.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) {
      ToggleFullscreen();
    }
    if (event.type == SDL_WINDOWEVENT) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          // The loop goes on after a close, so the rest of the queue still reaches the input
          // before false is returned.
          open = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Updated inside the loop so that events queued behind the resize are handled with the
          // new size.
          TellScreenSize(input);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          focus.SetFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          focus.SetFocus(false);
          break;
        default:
          break;
      }
    }
    input.HandleSdlEvent(event);
  }
  return open;
}

}  // namespace engine
