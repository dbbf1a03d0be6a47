/*
 * Drives the level's music through posted sound events: the main music starts in Start, and stops
 * in OnDestroy. Between Awake and OnDestroy a change of either switch ends in EvaluateVolume,
 * which reads both settings from the store.
 */
#include "game/audio/music.hpp"

#include "game/flow/ambience_and_music_control.hpp"
#include "game/menus/configuration/switch_music.hpp"
#include "game/menus/configuration/switch_sfx.hpp"
#include "game/progress/store.hpp"

using Singletons::AmbienceAndMusicControl;

void Music::Awake() {
  Configuration::SwitchSFX::OnChangeSFX.Add(this, &Music::SwitchSFX_OnChangeSFX);
  Configuration::SwitchMusic::OnChangeMusic.Add(this, &Music::SwitchMusic_OnChangeMusic);
}

void Music::Start() {
  AmbienceAndMusicControl::Post(*this, "Play_MainMusic_01");
  EvaluateVolume();
}

// Removes the same handler pairs that Awake added, so the static events keep no reference to a
// destroyed component.
void Music::OnDestroy() {
  Configuration::SwitchSFX::OnChangeSFX.Remove(this, &Music::SwitchSFX_OnChangeSFX);
  Configuration::SwitchMusic::OnChangeMusic.Remove(this, &Music::SwitchMusic_OnChangeMusic);
  StopMainMusic();
}

// Posts both volumes each time, whichever switch changed.
void Music::EvaluateVolume() {
  AmbienceAndMusicControl::Post(
      *this, Misc::Store::IsMusicOn() ? "Reset_MainMusic_Volume" : "Set_MainMusic_Vol_to_Zero");
  AmbienceAndMusicControl::Post(
      *this, Misc::Store::IsSFXOn() ? "Reset_SFXBus_Volume" : "Set_SFXBus_Vol_To_Zero");
}

void Music::StopMainMusic() { AmbienceAndMusicControl::Post(*this, "Stop_MainMusic"); }
