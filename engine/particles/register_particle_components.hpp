/*
 * Declares the call that adds the particle component to a registry.
 */
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace engine
