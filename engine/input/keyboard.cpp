/*
 * Translates between key names and codes through SDL, and turns queued key changes into held,
 * pressed and released sets.
 */
#include "engine/input/keyboard.hpp"

#include <SDL_keyboard.h>

namespace engine {

KeyCode Keyboard::FromName(std::string_view name) {
  if (name.empty()) return NoKey;
  return static_cast<KeyCode>(SDL_GetKeyFromName(std::string(name).c_str()));
}

std::string Keyboard::NameOf(KeyCode key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

void Keyboard::BeginFrame() {
  pressed.clear();
  released.clear();
  for (const auto& [key, down] : fed) {
    if (down) {
      // A repeated down event for a held key inserts nothing, so it is not a new press.
      if (held.insert(key).second) pressed.insert(key);
    } else if (held.erase(key) > 0) {
      released.insert(key);
    }
  }
  fed.clear();
}

}  // namespace engine
