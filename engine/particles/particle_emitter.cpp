/*
 * Simulates one effect's particles and draws each as a square. An advance first moves and expires
 * the particles already alive, then walks the emission cycle and adds new ones, so a newborn keeps
 * age zero until the following advance. Bursts and the steady rate both end in the same spawning
 * step, where a particle's random values are drawn once. Size and colour are not stored; drawing
 * derives them from age over lifetime.
 */
#include "engine/particles/particle_emitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float Pick(FloatRange range, Random& random) { return random.Range(range.min, range.max); }

}  // namespace

void ParticleEmitter::Play() {
  if (emitting) return;
  emitting = true;
  cycleTime = 0;
  // A fraction owed by an earlier run is dropped, so a restart does not emit early.
  rateCarry = 0;
}

void ParticleEmitter::Advance(float seconds, Vector2 origin, Random& random) {
  if (seconds <= 0) return;
  for (Particle& particle : particles) {
    particle.age += seconds;
    // Velocity changes before position, so gravity acts within the same step: at -10 over 0.1 s a
    // resting particle gains -1 and moves -0.1.
    particle.velocity += effect.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.rotationSpeed * seconds;
  }
  // Expired particles go before emission, which frees their places under maxParticles for this
  // same call.
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  float remaining = seconds;
  // Time is cut at cycle ends: with duration 1, cycleTime 0.9 and 0.3 s to spend, the slices are
  // 0.9 to 1.0 and then 0 to 0.2. A one-shot effect stops after the first slice and the rest is
  // dropped. The duration must be above zero, or a looping effect would take empty steps forever.
  while (emitting && remaining > 0) {
    const float step = std::min(remaining, effect.duration - cycleTime);
    EmitWithin(cycleTime, cycleTime + step, origin, random);
    cycleTime += step;
    remaining -= step;
    if (cycleTime >= effect.duration) {
      cycleTime = 0;
      emitting = effect.looping;
    }
  }
}

void ParticleEmitter::EmitWithin(float from, float to, Vector2 origin, Random& random) {
  for (const ParticleBurst& burst : effect.bursts) {
    // The range is half open, so a burst on the border of two slices fires once, in the later one.
    if (burst.time >= from && burst.time < to) Emit(burst.count, origin, random);
  }
  // Rate 25 over 0.1 s owes 2.5: two are emitted now and 0.5 is carried to the next slice.
  rateCarry += static_cast<double>(effect.rate) * (to - from);
  // The small allowance keeps 10 per second over ten 0.1 s steps at ten, not nine.
  const double due = std::floor(rateCarry + 1e-6);
  rateCarry -= due;
  Emit(static_cast<int>(due), origin, random);
}

void ParticleEmitter::Emit(int count, Vector2 origin, Random& random) {
  // Particles beyond the room are lost, not owed later, since rateCarry has already been reduced.
  const int room = effect.maxParticles - static_cast<int>(particles.size());
  for (int i = 0; i < std::min(count, room); ++i) {
    Particle particle;
    particle.position = origin + SpawnOffset(random);
    const float angle =
        (effect.direction + random.Range(-effect.spread, effect.spread)) * RadiansPerDegree;
    particle.velocity = Vector2{std::cos(angle), std::sin(angle)} * Pick(effect.speed, random);
    particle.lifetime = Pick(effect.lifetime, random);
    particle.rotation = Pick(effect.startRotation, random);
    particle.rotationSpeed = Pick(effect.rotationSpeed, random);
    particle.colorIndex = random.Range(0, static_cast<int>(effect.startColors.size()));
    particles.push_back(particle);
  }
}

Vector2 ParticleEmitter::SpawnOffset(Random& random) const {
  switch (effect.shape) {
    case EmitterShape::Point:
      return {};
    case EmitterShape::Box:
      // The draw is centred and scaled by the full side: a width of 2 gives offsets from -1 to 1.
      return {random.Range(-0.5f, 0.5f) * effect.boxSize.x,
              random.Range(-0.5f, 0.5f) * effect.boxSize.y};
    case EmitterShape::Circle: {
      // Square root of the draw spreads the points evenly over the disc's area.
      const float radius = effect.circleRadius * std::sqrt(random.Range(0.0f, 1.0f));
      const float angle = random.Range(0.0f, 360.0f) * RadiansPerDegree;
      return {radius * std::cos(angle), radius * std::sin(angle)};
    }
  }
  return {};
}

// Each palette wraps by its own length, so neither may be empty. With three start and two end
// colours, index 2 fades from start colour 2 to end colour 0.
Color ParticleEmitter::ColorOf(const Particle& particle, float life) const {
  const auto index = static_cast<std::size_t>(particle.colorIndex);
  return Color::Lerp(effect.startColors[index % effect.startColors.size()],
                     effect.endColors[index % effect.endColors.size()], life);
}

void ParticleEmitter::Draw(Renderer& renderer, const WorldToScreen& worldToScreen,
                           float depth) const {
  for (const Particle& particle : particles) {
    const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    const float size = effect.startSize + (effect.endSize - effect.startSize) * life;
    const Vector2 center = worldToScreen({particle.position.x, particle.position.y, depth});
    const Vector2 edge =
        worldToScreen({particle.position.x + size / 2, particle.position.y, depth});
    // The on-screen half size is measured by projecting a second point half a size to the right.
    // At 100 pixels per unit, size 0.1 gives 5, hence a 10 pixel square.
    const float half = Vector2::Distance(center, edge);
    if (half <= 0) continue;
    const Rect area{center.x - half, center.y - half, half * 2, half * 2};
    if (effect.sprite.empty()) {
      renderer.FillRect(area, ColorOf(particle, life));
    } else {
      // World angles turn counter-clockwise; the screen's y points down.
      renderer.DrawImage(effect.sprite, area, ColorOf(particle, life), false, -particle.rotation);
    }
  }
}

}  // namespace engine
