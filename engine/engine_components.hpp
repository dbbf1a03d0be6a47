#pragma once

#include "engine/core/component_registry.hpp"

namespace engine {

// Every component type of the engine itself: drawing, UI, animation, particles, physics,
// sound.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
