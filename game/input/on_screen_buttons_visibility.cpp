/*
 * Turns the last used input device into showing or hiding the object's children.
 */
#include "game/input/on_screen_buttons_visibility.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

void OnScreenButtonsVisibility::Update() {
  switch (GetWorld().GetInput().LastDevice()) {
    case engine::InputDevice::Controller:
      Show(false);
      break;
    case engine::InputDevice::Touch:
    case engine::InputDevice::Mouse:
      Show(true);
      break;
    case engine::InputDevice::None:
    case engine::InputDevice::Keyboard:
      break;
  }
}

void OnScreenButtonsVisibility::Show(bool value) {
  // Update asks on every frame, so the children are switched only when the wanted state changes.
  if (value == shown) return;
  shown = value;
  // A copy: switching a child may run code that changes the list.
  const std::vector<engine::Transform*> children = GetTransform().Children();
  // Only the children are switched; this object's own active state is left alone.
  for (engine::Transform* child : children) child->GetGameObject().SetActive(value);
}
