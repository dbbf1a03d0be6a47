#pragma once

namespace engine {

class ComponentRegistry;

// The animation component types that data may name: Animator.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
