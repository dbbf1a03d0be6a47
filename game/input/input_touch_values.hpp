#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "game/input/action_buttons.hpp"

namespace engine {
class Logger;
}

// The control-state table: which virtual buttons are held. One table for the whole run;
// it outlives scenes and nothing ever clears it.
class InputTouchValues : public engine::Component {
 public:
  static std::map<std::string, bool, std::less<>> Controls;

  // A key with no entry is a button not held.
  static bool IsHeld(std::string_view key);
  // True on `down`, else false on `up`, else the entry keeps what another source wrote.
  static void Follow(ActionButtons button, bool down, bool up);
  // One line per entry, for looking at the table while a finger is on the screen.
  static void PrintTouchValues(int fingerID, const engine::Logger& log);
};
