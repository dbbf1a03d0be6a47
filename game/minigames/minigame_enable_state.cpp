/*
 * Makes an unlocked button opaque and usable, and launches its minigame. Touch only starts the
 * transition; PlayMiniGame follows from OnCovered, stops the menu music and leaves for the scene.
 */
#include "game/minigames/minigame_enable_state.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/flow/ambience_and_music_control.hpp"

void MinigameEnableState::Configure(MinigameButton& button) {
  minigameButton = &button;
  engine::GameObject& object = button.GetGameObject();
  if (auto* ui = object.GetComponent<engine::Button>()) ui->SetEnabled(true);
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) group->Alpha = 1;
  // The caller id is built per button, so minigames with different scene names get different ids.
  ID_CALLER = "btnStart" + button.MinigameName;
}

void MinigameEnableState::PlayMiniGame() {
  Singletons::AmbienceAndMusicControl::Post(*this, "Stop_Menu_Music");
  if (MinigameButton* button = minigameButton.Get()) LeaveTo(button->MinigameName);
}
