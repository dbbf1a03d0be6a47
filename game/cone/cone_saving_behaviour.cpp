/*
 * Counts the saving time down frame by frame and publishes what is left in a static, which goes
 * back to the full time on exit.
 */
#include "game/cone/cone_saving_behaviour.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"

void ConeSavingBehaviour::OnStateEnter(engine::Animator&) { savingTimeTmp = SavingTime; }

// Nothing clamps the countdown, so the published value drops below zero if the state outlasts
// SavingTime.
void ConeSavingBehaviour::OnStateUpdate(engine::Animator& animator) {
  savingTimeTmp -= animator.GetWorld().GetTime().DeltaTime();
  ActualSavingTime = savingTimeTmp;
}

void ConeSavingBehaviour::OnStateExit(engine::Animator&) {
  savingTimeTmp = SavingTime;
  ActualSavingTime = SavingTime;
}
