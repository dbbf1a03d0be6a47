/*
 * Posts the ambience event before the music event, both on behalf of the calling menu component.
 */
#include "game/menus/menu_music.hpp"

#include "game/flow/ambience_and_music_control.hpp"

void StartMenuMusic(const engine::Component& menu) {
  Singletons::AmbienceAndMusicControl::Post(menu, "Play_Menu_Ambience");
  Singletons::AmbienceAndMusicControl::Post(menu, "Play_Menu_Music");
}
