/*
 * Shows the authored minigame panel through ShowPanel, without posting a sound.
 */
#include "game/menus/main/btn_mini_games.hpp"

#include "game/menus/show_panel.hpp"

namespace Main {

void BtnMiniGames::OpenConfig() { ShowPanel(*this, MiniGamesModal, "MiniGamesModal"); }

}  // namespace Main
