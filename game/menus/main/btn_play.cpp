/*
 * Hides the button if the demo is already won; otherwise Play starts the shared fade, stops the
 * menu music and plays the click, and the scene changes only when OnCovered runs.
 */
#include "game/menus/main/btn_play.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/flow/ambience_and_music_control.hpp"
#include "game/flow/scene_names.hpp"
#include "game/progress/store.hpp"

namespace Main {

void BtnPlay::DoIHaveToShowMe() {
  if (!Misc::Store::IsDemoAlreadyBeenPlayed()) return;
  GetWorld().GetLog().Info("Estoy evaliando el botón DEMO");
  GetGameObject().SetActive(false);
}

void BtnPlay::Play() {
  EndTransition();
  Singletons::AmbienceAndMusicControl::Post(*this, "Stop_Menu_Music");
  PostSound(*this, "Play_Click_Play");
}

void BtnPlay::OnCovered() { LeaveTo(Misc::Constants::SceneNames::DEMO); }

}  // namespace Main
