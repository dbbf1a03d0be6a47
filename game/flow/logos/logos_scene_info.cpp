/*
 * Sets the navigation state to Logos as soon as the component starts.
 */
#include "game/flow/logos/logos_scene_info.hpp"

#include "game/flow/navigation_control.hpp"

namespace Menus::LogosMenu {

void LogosSceneInfo::Start() {
  Singletons::NavigationControl::SetState(*this, Singletons::NavigationStates::Logos);
}

}  // namespace Menus::LogosMenu
