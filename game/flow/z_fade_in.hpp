#pragma once

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/event.hpp"

// Tells whoever listens that the fade-in state it is attached to has been left.
class ZFadeIn : public engine::StateBehaviour {
 public:
  static inline engine::Event<> OnFinishFadeIn;

  void OnStateExit(engine::Animator&) override { OnFinishFadeIn.Raise(); }
};
