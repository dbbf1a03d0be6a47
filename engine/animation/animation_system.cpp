/*
 * Steps the active animators once per frame and caches controllers by name, loading each on first
 * request. An animator removed during the step leaves a null in its slot, and the nulls are erased
 * after the loop, so the indices stay valid while animators run.
 */
#include "engine/animation/animation_system.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/animation/controller_loader.hpp"
#include "engine/core/world.hpp"

namespace engine {

AnimationSystem::~AnimationSystem() {
  for (Animator* animator : animators) {
    if (animator) animator->Detach();
  }
  world.RemoveSystem(*this);
}

const AnimatorController* AnimationSystem::Controller(std::string_view name) {
  auto it = controllers.find(name);
  if (it == controllers.end()) {
    it =
        controllers
            .emplace(std::string(name), LoadAnimatorController(name, world.Data(), world.Registry(),
                                                               behaviours, world.GetLog()))
            .first;
  }
  // A load that gave nothing is cached as well, so asking again returns null without another
  // attempt.
  return it->second ? &*it->second : nullptr;
}

void AnimationSystem::Animate() {
  const GameTime& time = world.GetTime();
  animating = true;
  // Animators made during this step start on the next one.
  const std::size_t count = animators.size();
  // Goes by index because a step may add animators, and a growing vector would invalidate
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators[i];
    // The null test comes first, since an earlier animator's step may have removed this one.
    if (!animator || !animator->IsActiveAndEnabled() ||
        animator->GetGameObject().IsBeingDestroyed()) {
      continue;
    }
    animator->Step(animator->UsesUnscaledTime() ? time.UnscaledDeltaTime() : time.DeltaTime());
  }
  animating = false;
  std::erase(animators, nullptr);
}

void AnimationSystem::Remove(Animator& animator) {
  const auto it = std::find(animators.begin(), animators.end(), &animator);
  if (it == animators.end()) return;
  if (animating) {
    *it = nullptr;
  } else {
    animators.erase(it);
  }
}

}  // namespace engine
