#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/particles/particle_effect.hpp"

namespace engine {

class Renderer;

struct Particle {
  Vector2 position;  // world space: a particle does not follow its emitter once out
  Vector2 velocity;
  float age = 0;
  float lifetime = 1;
  float rotation = 0;
  float rotationSpeed = 0;
  int colorIndex = 0;
};

// The simulation of one effect: emission over its cycle, then each particle's flight.
class ParticleEmitter {
 public:
  using WorldToScreen = std::function<Vector2(Vector3)>;

  explicit ParticleEmitter(ParticleEffect effect = {}) : effect(std::move(effect)) {}

  const ParticleEffect& Effect() const { return effect; }
  // Starts a new cycle unless one is running; the live particles stay.
  void Play();
  // No more emission; the live particles finish their lives.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  bool IsEmitting() const { return emitting; }
  bool IsAlive() const { return emitting || !particles.empty(); }
  const std::vector<Particle>& Particles() const { return particles; }

  // Ages and moves the live particles, then emits what falls in the next `seconds` of the
  // cycle at `origin`.
  void Advance(float seconds, Vector2 origin, Random& random);
  void Draw(Renderer& renderer, const WorldToScreen& worldToScreen, float depth) const;

 private:
  void EmitWithin(float from, float to, Vector2 origin, Random& random);
  void Emit(int count, Vector2 origin, Random& random);
  Vector2 SpawnOffset(Random& random) const;
  Color ColorOf(const Particle& particle, float life) const;

  ParticleEffect effect;
  std::vector<Particle> particles;
  bool emitting = false;
  float cycleTime = 0;
  double rateCarry = 0;  // the fraction of a particle owed by the rate so far
};

}  // namespace engine
