/*
 * Keeps one record of the player's current screen: Awake claims the shared slot, and SetState
 * writes through it from any component.
 */
#include "game/flow/navigation_control.hpp"

#include "engine/core/world.hpp"

namespace Singletons {

void NavigationControl::Awake() {
  // Only the object that wins the slot is kept across loads.
  if (instance.Claim(*this)) GetGameObject().KeepAcrossLoads();
}

void NavigationControl::SetState(const engine::Component& caller, NavigationStates state) {
  if (NavigationControl* navigation = Instance()) {
    navigation->State = state;
  } else {
    caller.GetWorld().GetLog().Error("NavigationControl not set. Can't record the screen");
  }
}

}  // namespace Singletons
