/*
 * Turns cover and uncover requests into the Animator's "End" and "Start" triggers and reports a
 * finished cover through OnTransitionEnd. The single idCaller field carries the identifier from
 * request to report, so a second request made before the report replaces the first, and the report
 * then names the second.
 */
#include "game/flow/fade_transition_events.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

namespace Singletons::TransitionControlResources {

void FadeTransitionEvents::Describe(engine::TypeBuilder<FadeTransitionEvents>& type) {
  type.Operation("EndTransition", &FadeTransitionEvents::EndTransition)
      .Operation("StartTransition", &FadeTransitionEvents::StartTransition)
      .Operation("TransitionEnd", &FadeTransitionEvents::TransitionEnd);
}

void FadeTransitionEvents::Start() { anim = GetComponent<engine::Animator>(); }

void FadeTransitionEvents::EndTransition(const std::string& id) {
  // Has to be stored before Fire(), which raises the event before returning when there is no
  // Animator.
  idCaller = id;
  Fire("End");
}

void FadeTransitionEvents::StartTransition(const std::string& id) {
  idCaller = id;
  Fire("Start");
}

void FadeTransitionEvents::TransitionEnd() {
  if (OnTransitionEnd.HasHandlers()) OnTransitionEnd.Raise(idCaller);
}

void FadeTransitionEvents::Fire(const char* trigger) {
  if (engine::Animator* animator = anim.Get()) {
    animator->SetTrigger(trigger);
    return;
  }
  // Without its animation the overlay would never report the cover, and every menu
  // would be stuck: the cover counts as done at once.
  GetWorld().GetLog().Error(GetGameObject().Path() +
                            ": FadeTransitionEvents has no Animator; the fade is skipped");
  // Only a cover is reported. Reporting a skipped uncover too would run the caller's OnCovered()
  // again, and one that uncovers from there would call itself in a loop.
  if (std::string_view(trigger) == "End") TransitionEnd();
}

}  // namespace Singletons::TransitionControlResources
