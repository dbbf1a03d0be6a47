#pragma once

#include "engine/input/keyboard.hpp"

union SDL_Event;

namespace engine {

// Every input device the game reads.
struct Input {
  Keyboard keyboard;

  void BeginFrame() { keyboard.BeginFrame(); }
  // Devices speak through SDL events; the window's loop hands each one here.
  void HandleSdlEvent(const SDL_Event& event);
};

}  // namespace engine
