/*
 * Fills a component registry by passing it to the registration function of each engine area in
 * turn, then adds the sound component directly, under the name "SoundPoster".
 */
#include "engine/engine_components.hpp"

#include "engine/animation/animation_components.hpp"
#include "engine/audio/sound_poster.hpp"
#include "engine/particles/register_particle_components.hpp"
#include "engine/physics/physics_components.hpp"
#include "engine/render/render_components.hpp"
#include "engine/ui/ui_components.hpp"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterParticleComponents(registry);
  RegisterPhysicsComponents(registry);
  registry.Add<SoundPoster>("SoundPoster");
}

}  // namespace engine
