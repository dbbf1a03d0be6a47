/*
 * Plays the back click and starts the transition that ends in OnCovered.
 */
#include "game/menus/level_selection/back_to_main_menu.hpp"

#include "game/audio/post_sound.hpp"

void BackToMainMenu::GoBackToMainMenu() {
  PostSound(*this, "Play_Click_Back");
  EndTransition();
}
