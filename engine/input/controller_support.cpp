#include "engine/input/controller_support.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/log.hpp"

namespace engine {

ControllerSupport::ControllerSupport(const Logger& log) {
  available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // The game still plays by keyboard, mouse and touch.
  if (!available) log.Error(std::string("input: no game controllers: ") + SDL_GetError());
}

ControllerSupport::~ControllerSupport() {
  if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace engine
