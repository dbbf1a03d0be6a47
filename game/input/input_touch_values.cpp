/*
 * Holds one static map from button names to their held state, written by Follow and read by
 * IsHeld.
 */
#include "game/input/input_touch_values.hpp"

#include "engine/core/log.hpp"

std::map<std::string, bool, std::less<>> InputTouchValues::Controls;

bool InputTouchValues::IsHeld(std::string_view key) {
  // Looked up with find, since operator[] would add an entry for each unknown key that is merely
  // asked about.
  const auto entry = Controls.find(key);
  return entry != Controls.end() && entry->second;
}

void InputTouchValues::Follow(ActionButtons button, bool down, bool up) {
  if (down) {
    Controls[ActionButtonName(button)] = true;
  } else if (up) {
    Controls[ActionButtonName(button)] = false;
  }
}

void InputTouchValues::PrintTouchValues(int fingerID, const engine::Logger& log) {
  for (const auto& [key, value] : Controls) {
    log.Info("Dedo: " + std::to_string(fingerID) + " # " + key + " _> " +
             (value ? "True" : "False"));
  }
}
