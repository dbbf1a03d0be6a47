/*
 * Starts the menu music through the helper the level selection also uses.
 */
#include "game/menus/main/a_main.hpp"

#include "game/menus/menu_music.hpp"

namespace Main {

void AMain::Start() { StartMenuMusic(*this); }

}  // namespace Main
