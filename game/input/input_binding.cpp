/*
 * Turns authored names into key and pad button codes for the input sources. Both functions report
 * an unknown name in the same format and still return, so the caller carries on with that control
 * unbound.
 */
#include "game/input/input_binding.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace {

// A mistyped jump key gives a line ending in: JumpButton: no key named "Spce".
void ReportUnknown(const engine::Component& source, std::string_view field, const std::string& name,
                   std::string_view what) {
  source.GetWorld().GetLog().Error(source.GetGameObject().Path() + ": " + source.TypeName() + "." +
                                   std::string(field) + ": no " + std::string(what) + " named \"" +
                                   name + "\"");
}

}  // namespace

engine::KeyCode BindKey(const engine::Component& source, std::string_view field,
                        const std::string& name) {
  const engine::KeyCode key = engine::Keyboard::FromName(name);
  if (key == engine::NoKey) ReportUnknown(source, field, name, "key");
  return key;
}

std::optional<engine::PadButton> BindPadButton(const engine::Component& source,
                                               std::string_view field, const std::string& name) {
  const auto button = engine::PadButtonFromName(name);
  // The result is empty here, so callers must test it before reading the button.
  if (!button) ReportUnknown(source, field, name, "controller button");
  return button;
}
