#pragma once

#include "engine/input/keyboard.hpp"

namespace engine {

// Every input device the game reads.
struct Input {
  Keyboard keyboard;

  void BeginFrame() { keyboard.BeginFrame(); }
};

}  // namespace engine
