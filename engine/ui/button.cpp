/*
 * Chooses a button's tint and art from its state, and carries out a click by running the authored
 * calls before raising the event.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Field("interactable", &Button::Interactable)
      .Field("normalColor", &Button::NormalColor)
      .Field("highlightedColor", &Button::HighlightedColor)
      .Field("pressedColor", &Button::PressedColor)
      .Field("disabledColor", &Button::DisabledColor)
      .Field("pressedArt", &Button::PressedArt)
      .Field("disabledArt", &Button::DisabledArt)
      .Field("onClick", &Button::OnClick);
}

Button::Look Button::CurrentLook(bool reachable) const {
  const auto art = [](const std::string& name) { return name.empty() ? nullptr : &name; };
  // The order sets priority: disabled hides pressed, and pressed hides focused. The art pointers
  // refer to this button's own strings, so a Look must not outlive it.
  if (!CanReact(reachable)) return {DisabledColor, art(DisabledArt)};
  if (pressed) return {PressedColor, art(PressedArt)};
  if (focused) return {HighlightedColor, nullptr};
  return {NormalColor, nullptr};
}

void Button::Click() {
  const std::string where = GetGameObject().Path() + ": Button.onClick";
  const std::vector<ButtonCall> calls = OnClick;  // a call may change the list
  for (std::size_t i = 0; i < calls.size(); ++i) {
    // The result is ignored, so a failed call does not stop later ones.
    calls[i].Run(GetWorld(), where + "[" + std::to_string(i) + "]");
  }
  Clicked.Raise();
}

// Otherwise a button disabled mid-press would still look pressed when enabled again.
void Button::OnDisable() { pressed = false; }

}  // namespace engine
