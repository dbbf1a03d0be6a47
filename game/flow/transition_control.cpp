/*
 * Looks up the fade driver among the children on every enable, for callers that come through
 * Instance().
 */
#include "game/flow/transition_control.hpp"

#include "engine/core/game_object.hpp"

namespace Singletons {

void TransitionControl::OnEnable() {
  fadeTransitionEvents =
      GetGameObject().GetComponentInChildren<TransitionControlResources::FadeTransitionEvents>();
}

}  // namespace Singletons
