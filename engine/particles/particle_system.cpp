/*
 * Drives one emitter from a component's life cycle. Enabling only requests playback; the next
 * update loads the named effect, starts it and advances it at the object's position, while
 * disabling stops it and clears its particles. The name is looked at only when playing, so a
 * changed Effect takes hold at the next Play.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/core/world.hpp"

namespace engine {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Field("effect", &ParticleSystem::Effect)
      .Field("playOnAwake", &ParticleSystem::PlayOnAwake)
      .Field("destroyWhenDone", &ParticleSystem::DestroyWhenDone)
      .Field("sortingLayer", &ParticleSystem::SortingLayer)
      .Field("orderInLayer", &ParticleSystem::OrderInLayer)
      .Operation("Play", &ParticleSystem::Play)
      .Operation("Stop", &ParticleSystem::Stop)
      .Operation("Clear", &ParticleSystem::Clear);
}

bool ParticleSystem::EnsureEffect() {
  // Failure is remembered like success, so a bad name is read and reported once, not on every
  // Play.
  if (Effect == triedEffect) return effectLoaded;
  triedEffect = Effect;
  std::optional<ParticleEffect> effect =
      ParticleEffect::Load(GetWorld().Data(), Effect, GetWorld().GetLog());
  effectLoaded = effect.has_value();
  if (!effectLoaded) {
    GetWorld().GetLog().Error("ParticleSystem on " + GetGameObject().Path() +
                              ": field \"Effect\": no usable effect \"" + Effect + "\"");
    // A fresh emitter also discards the previous effect's live particles.
    emitter = ParticleEmitter();
    return false;
  }
  emitter = ParticleEmitter(std::move(*effect));
  return true;
}

void ParticleSystem::Play() {
  // Cleared before loading, so a failed load is not retried every frame.
  pendingPlay = false;
  if (!EnsureEffect()) return;
  emitter.Play();
  played = true;
}

void ParticleSystem::Stop() {
  pendingPlay = false;
  emitter.Stop();
}

void ParticleSystem::Clear() { emitter.Clear(); }

void ParticleSystem::OnEnable() {
  // Scene data and code set the fields after the component wakes, so the effect is read on
  // the first frame.
  if (PlayOnAwake) pendingPlay = true;
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  if (pendingPlay) Play();
  emitter.Advance(GetWorld().GetTime().DeltaTime(), GetTransform().Position().XY(),
                  GetWorld().GetRandom());
  // Before the first successful Play the emitter is not alive either; without `played` the object
  // would be destroyed before showing anything.
  if (DestroyWhenDone && played && !emitter.IsAlive()) GetGameObject().Destroy();
}

void ParticleSystem::Draw(Renderer& renderer,
                          const ParticleEmitter::WorldToScreen& worldToScreen) const {
  if (!IsActiveAndEnabled()) return;
  emitter.Draw(renderer, worldToScreen, GetTransform().Position().z);
}

}  // namespace engine
