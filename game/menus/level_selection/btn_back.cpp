/*
 * Starts the transition and plays the back click; OnCovered then leaves for the main menu scene.
 */
#include "game/menus/level_selection/btn_back.hpp"

#include "game/audio/post_sound.hpp"
#include "game/flow/scene_names.hpp"

namespace LevelSelection {

void BtnBack::BackToIceCreamStore() {
  EndTransition();
  PostSound(*this, "Play_Click_Back");
}

void BtnBack::OnCovered() { LeaveTo(Misc::Constants::SceneNames::MAIN_MENU_SCENE_NAME); }

}  // namespace LevelSelection
