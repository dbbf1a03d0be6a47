/*
 * Flips the stored menu music switch, then reads it back so that the waves and the volume follow
 * what was stored.
 */
#include "game/menus/main/btn_radio.hpp"

#include "game/flow/ambience_and_music_control.hpp"
#include "game/progress/store.hpp"

namespace Main {

void BtnRadio::ChangeRadioState() {
  Misc::Store::ChangeMenuMusicState();
  RadioStateValidation();
}

// Start also comes here, so a switch never stored is created as on by the query below and the
// waves play.
void BtnRadio::RadioStateValidation() {
  engine::ParticleSystem* waves = RadioWaves.Get();
  if (Misc::Store::IsMenuMusicOn()) {
    if (waves) waves->Play();
    Singletons::AmbienceAndMusicControl::Post(*this, "Reset_MenuMusic_Volume");
  } else {
    if (waves) {
      waves->Stop();
      waves->Clear();
    }
    Singletons::AmbienceAndMusicControl::Post(*this, "Set_MenuMusic_Vol_to_Zero");
  }
}

}  // namespace Main
