#pragma once

#include "engine/animation/state_behaviour.hpp"
#include "engine/animation/state_behaviour_registry.hpp"

// The saving countdown, on the cone's saving state.
class ConeSavingBehaviour : public engine::StateBehaviour {
 public:
  // The remaining saving time, for the cone; 0 until a saving state has run.
  static inline float ActualSavingTime = 0;

  float SavingTime = 3;

  static void Describe(engine::StateBehaviourBuilder<ConeSavingBehaviour>& type) {
    type.Field("SavingTime", &ConeSavingBehaviour::SavingTime);
  }

  void OnStateEnter(engine::Animator&) override;
  void OnStateUpdate(engine::Animator&) override;
  void OnStateExit(engine::Animator&) override;

 private:
  float savingTimeTmp = 0;
};
