#include "game/flow/navigation_control.hpp"

#include "engine/core/game_object.hpp"

namespace Singletons {

void NavigationControl::Awake() {
  if (instance.Claim(*this)) GetGameObject().KeepAcrossLoads();
}

}  // namespace Singletons
