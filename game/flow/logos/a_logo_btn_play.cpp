/*
 * Requests the cover when the button's operation runs and loads the next scene once that cover is
 * reported. The click is posted on the music object, which survives the load.
 */
#include "game/flow/logos/a_logo_btn_play.hpp"

#include "engine/core/world.hpp"
#include "game/flow/ambience_and_music_control.hpp"

namespace Logo {

void ALogoBtnPlay::GoToMainMenu() {
  EndTransition();
  Singletons::AmbienceAndMusicControl::Post(*this, "Play_Click");
}

void ALogoBtnPlay::OnCovered() { LeaveTo(NextSceneName); }

}  // namespace Logo
