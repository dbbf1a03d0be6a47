#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton_slot.hpp"
#include "game/flow/navigation_states.hpp"

namespace Singletons {

// Records which screen the player is on, for any screen that wants to know. Lives for
// the whole run.
class NavigationControl : public engine::Component {
 public:
  static NavigationControl* Instance() { return instance.Get(); }
  // Sets the instance's state; without an instance, `caller` logs an error line.
  static void SetState(const engine::Component& caller, NavigationStates state);

  NavigationStates State = NavigationStates::Logos;

 protected:
  void Awake() override;

 private:
  static inline engine::SingletonSlot<NavigationControl> instance;
};

}  // namespace Singletons
