/*
 * Starts the menu music through the helper the main menu also uses.
 */
#include "game/menus/level_selection/c_level_selection.hpp"

#include "game/menus/menu_music.hpp"

void CLevelSelection::Start() { StartMenuMusic(*this); }
