/*
 * Shows its object only if the demo has been played, and takes a press through the transition to
 * the mini-games menu.
 */
#include "game/menus/main/btn_energia.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/flow/scene_names.hpp"
#include "game/progress/store.hpp"

namespace Main {

void BtnEnergia::Start() {
  // Switches the whole object, where BtnCooler only changes whether its button is interactable.
  GetGameObject().SetActive(Misc::Store::IsDemoAlreadyBeenPlayed());
  FadeCaller::Start();  // also when just hidden
}

void BtnEnergia::ShowMiniGamesMenu() {
  PostSound(*this, "Play_Click");
  EndTransition();
}

void BtnEnergia::OnCovered() { LeaveTo(Misc::Constants::SceneNames::MINI_GAMES_MENU_SCENE_NAME); }

}  // namespace Main
