/*
 * Readies saved progress in Awake, then records MainMenu as the current screen in Start.
 */
#include "game/flow/start_up.hpp"

#include "game/flow/navigation_control.hpp"
#include "game/progress/store.hpp"

namespace Logo {

void StartUp::Awake() {
  // The wipe goes first, so that initialization works on the emptied store.
  if (DeleteAllSavedData) Misc::Store::DestroyAllSavedData();
  Misc::Store::InitializeWorldVariables();
}

void StartUp::Start() {
  Singletons::NavigationControl::SetState(*this, Singletons::NavigationStates::MainMenu);
}

}  // namespace Logo
