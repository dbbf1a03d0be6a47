/*
 * Registers the Animator component type under its own name.
 */
#include "engine/animation/animation_components.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/component_registry.hpp"

namespace engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");
}

}  // namespace engine
