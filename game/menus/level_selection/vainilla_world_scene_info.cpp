/*
 * Sets the navigation state to VainillaWorld when the component starts.
 */
#include "game/menus/level_selection/vainilla_world_scene_info.hpp"

#include "game/flow/navigation_control.hpp"

void VainillaWorldSceneInfo::Start() {
  Singletons::NavigationControl::SetState(*this, Singletons::NavigationStates::VainillaWorld);
}
