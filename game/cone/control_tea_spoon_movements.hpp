#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/state_behaviour.hpp"

// On the state after saving: clears the end-of-saving flag.
class ControlTeaSpoonMovements : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator) override {
    animator.SetBool("ConeSavingFinish", false);
  }
};
