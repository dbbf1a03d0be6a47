/*
 * Sets the navigation state to Minigames as soon as the scene's component awakes.
 */
#include "game/minigames/mini_games_scene_info.hpp"

#include "game/flow/navigation_control.hpp"

void MiniGamesSceneInfo::Awake() {
  Singletons::NavigationControl::SetState(*this, Singletons::NavigationStates::Minigames);
}
