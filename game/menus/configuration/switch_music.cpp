/*
 * Flips the stored music setting and passes the change on.
 */
#include "game/menus/configuration/switch_music.hpp"

#include "game/menus/configuration/switch_look.hpp"
#include "game/progress/store.hpp"

namespace Configuration {

void SwitchMusic::ValidateSprite() {
  ShowSwitch(*this, Misc::Store::IsMusicOn(), MusicOn, MusicOff);
}

void SwitchMusic::ChangeMainMusicState() {
  // The store must change first, because ValidateSprite and the log line read the new state back
  // from it.
  Misc::Store::ChangeMusicState();
  ValidateSprite();
  if (OnChangeMusic.HasHandlers()) OnChangeMusic.Raise();
  LogSwitch(*this, "Cambiando musica ", Misc::Store::IsMusicOn());
}

}  // namespace Configuration
