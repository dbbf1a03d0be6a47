/*
 * Disables the buttons below this object and remembers which ones it changed.
 */
#include "game/menus/level_selection/vanilla_world_control.hpp"

#include "engine/core/game_object.hpp"

namespace LevelSelection {

void VanillaWorldControl::DisableAllButtons() {
  for (engine::Button* button : GetGameObject().GetComponentsInChildren<engine::Button>()) {
    // A locked level's button is already disabled; recording it here would make RestoreButtons
    // enable it.
    if (!button->IsEnabled()) continue;
    button->SetEnabled(false);
    disabled.emplace_back(button);
  }
}

void VanillaWorldControl::RestoreButtons() {
  for (const engine::Handle<engine::Button>& button : disabled) {
    if (button) button->SetEnabled(true);
  }
  disabled.clear();
}

}  // namespace LevelSelection
