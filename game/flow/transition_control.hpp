#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/singleton_slot.hpp"
#include "game/flow/fade_transition_events.hpp"

namespace Singletons {

// The fade overlay of one scene; every caller of the fade protocol reaches the driver
// through it.
class TransitionControl : public engine::Component {
 public:
  static TransitionControl* Instance() { return instance.Get(); }

  TransitionControlResources::FadeTransitionEvents* FadeTransitionEvents() const {
    return fadeTransitionEvents.Get();
  }

 protected:
  void Awake() override { instance.Claim(*this); }
  void OnEnable() override;

 private:
  static inline engine::SingletonSlot<TransitionControl> instance;
  engine::Handle<TransitionControlResources::FadeTransitionEvents> fadeTransitionEvents;
};

}  // namespace Singletons
