#include "engine/input/input.hpp"

#include <SDL_events.h>

namespace engine {

void Input::HandleSdlEvent(const SDL_Event& event) {
  if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.repeat == 0) {
    keyboard.Feed(static_cast<KeyCode>(event.key.keysym.sym), event.type == SDL_KEYDOWN);
  }
}

}  // namespace engine
