#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/flow/fade_transition_events.hpp"

// A caller of the fade protocol: from its first frame it listens to the scene's fade
// driver, it stops listening when destroyed, and OnCovered() runs when a cover it asked
// for is complete (the identifier that comes back is its own).
class FadeCaller : public engine::Component {
 protected:
  using Driver = Singletons::TransitionControlResources::FadeTransitionEvents;

  // Its identifier; empty matches nothing.
  virtual std::string CallerId() const = 0;
  virtual void OnCovered() = 0;

  void Start() override;
  void OnDestroy() override;

  void EndTransition() const;    // cover, with CallerId()
  void StartTransition() const;  // uncover, with CallerId()
  // Loads the scene behind the cover. When it cannot be loaded the screen is uncovered
  // again, so that the player is not left before a covered screen; false then.
  bool LeaveTo(const std::string& scene) const;

 private:
  void FadeTransitionEvents_OnTransitionEnd(const std::string& idCaller);
  // The scene's driver; without one, an error line names this caller.
  Driver* FindDriver() const;

  engine::Handle<Driver> driver;
};
