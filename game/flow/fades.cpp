/*
 * Keeps the Animator of the most recently started Fades in a static handle, so the fade can be
 * triggered without an instance; with an empty handle nothing happens.
 */
#include "game/flow/fades.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"

void Fades::Start() {
  anim = GetComponent<engine::Animator>();
  GetTransform().SetAsLastSibling();
}

void Fades::StartFadeIn() {
  if (engine::Animator* animator = anim.Get()) animator->SetTrigger("StartFadeIn");
}
