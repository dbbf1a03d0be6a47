/*
 * Adds the particle component to a registry under the name "ParticleSystem".
 */
#include "engine/particles/register_particle_components.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/particles/particle_system.hpp"

namespace engine {

void RegisterParticleComponents(ComponentRegistry& registry) {
  registry.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
