/*
 * Formats a count as label text, so 3 becomes "x 3".
 */
#include "game/menus/counter_text.hpp"

#include <string>

#include "engine/core/world.hpp"

engine::Text* SetCounterText(const engine::Component& counter, int count) {
  auto* label = counter.GetComponent<engine::Text>();
  if (!label) {
    counter.GetWorld().GetLog().Error(counter.GetGameObject().Path() + ": " + counter.TypeName() +
                                      " needs a Text on its object");
    // Callers get null here and must check for it before using the label.
    return nullptr;
  }
  label->Value = "x " + std::to_string(count);
  return label;
}
