#include "game/flow/start_up.hpp"

#include "engine/core/world.hpp"
#include "game/flow/navigation_control.hpp"
#include "game/progress/store.hpp"

namespace Logo {

void StartUp::Awake() {
  if (DeleteAllSavedData) Misc::Store::DestroyAllSavedData();
  Misc::Store::InitializeWorldVariables();
}

void StartUp::Start() {
  auto* navigation = Singletons::NavigationControl::Instance();
  if (!navigation) {
    GetWorld().GetLog().Error("NavigationControl not set. Can't record the screen");
    return;
  }
  navigation->State = Singletons::NavigationStates::MainMenu;
}

}  // namespace Logo
