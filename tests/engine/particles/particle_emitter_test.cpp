/*
 * Steps particle emitters by hand and checks how many particles live, where they are and what gets
 * drawn. Effect builds a predictable effect, PlayFor advances an emitter in equal steps and
 * records the live count after each, and the tests compare those counts with sums worked out by
 * hand. Randomness comes from a seeded engine::Random passed into Advance, so runs repeat. An
 * emitter has to be told to Play before stepping brings out particles.
 */
#include "engine/particles/particle_emitter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/recording_renderer.hpp"

namespace {

using engine::ParticleEffect;
using engine::ParticleEmitter;

// Both ends of the lifetime range are equal, so chance plays no part in when a particle dies. The
// default life of 10 s outlasts the runs that use it, which makes the live count equal the number
// emitted, and the cap of 1000 stays out of the way unless a test lowers it.
ParticleEffect Effect(float rate, std::vector<engine::ParticleBurst> bursts = {},
                      bool looping = true, float lifetime = 10) {
  ParticleEffect effect;
  effect.rate = rate;
  effect.bursts = std::move(bursts);
  effect.looping = looping;
  effect.duration = 1;
  effect.lifetime = {lifetime, lifetime};
  effect.maxParticles = 1000;
  return effect;
}

ParticleEffect Short(ParticleEffect effect, float duration) {
  effect.duration = duration;
  return effect;
}

// Plays the emitter for `seconds` in steps of `step`; returns how many were alive after each.
std::vector<int> PlayFor(ParticleEmitter& emitter, engine::Random& random, double seconds,
                         float step) {
  std::vector<int> alive;
  // Rounding matters because 0.1f is slightly more than 0.1: 0.3 / 0.1f is about 2.99999996, which
  // would truncate to 2 steps instead of 3.
  for (long i = std::lround(seconds / step); i > 0; --i) {
    emitter.Advance(step, {0, 0}, random);
    alive.push_back(static_cast<int>(emitter.Particles().size()));
  }
  return alive;
}

TEST(ParticleEmitter, EmitsTheRateAndBurstsOfEachCycle) {
  const struct {
    const char* name;
    ParticleEffect effect;
    double seconds;
    float step;
    int expected;
  } cases[] = {
      // Steps that binary floats hold exactly, so cycle ends fall where they seem to.
      {"rate, fine steps", Effect(10), 1, 0.125f, 10},
      {"rate, uneven steps", Effect(10), 1.125, 0.375f, 11},
      {"rate, fractional", Effect(2.5f), 2, 0.125f, 5},
      {"bursts once per cycle", Effect(0, {{0, 5}, {0.5f, 3}}), 1, 0.125f, 8},
      {"bursts repeat when looping", Effect(0, {{0, 5}, {0.5f, 3}}), 2.25, 0.125f, 21},
      {"one-shot emits one cycle", Effect(4, {{0, 6}}, false), 3, 0.125f, 10},
      {"a long frame crosses cycles", Short(Effect(0, {{0, 2}}), 0.125f), 0.4375, 0.4375f, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleEmitter emitter(c.effect);
    engine::Random random(1);
    emitter.Play();
    EXPECT_EQ(PlayFor(emitter, random, c.seconds, c.step).back(), c.expected);
  }
}

TEST(ParticleEmitter, OneShotEndsAfterItsDurationAndLoopingGoesOn) {
  engine::Random random(1);
  ParticleEmitter once(Effect(0, {{0, 4}}, false, 0.5f));
  ParticleEmitter looping(Effect(0, {{0, 4}}, true, 0.5f));
  once.Play();
  looping.Play();
  PlayFor(once, random, 3, 0.1f);
  PlayFor(looping, random, 3, 0.1f);
  EXPECT_FALSE(once.IsAlive());
  EXPECT_TRUE(looping.IsEmitting());
}

TEST(ParticleEmitter, PlayWhilePlayingKeepsTheRunningCycle) {
  ParticleEmitter emitter(Effect(0, {{0, 4}}, false));
  engine::Random random(1);
  emitter.Play();
  PlayFor(emitter, random, 0.5, 0.125f);
  // A restart here would fire the burst at time 0 again and give 8 below. The running cycle
  // reaches its 1 s end instead, still with 4.
  emitter.Play();
  EXPECT_EQ(PlayFor(emitter, random, 0.5, 0.125f).back(), 4);
  EXPECT_FALSE(emitter.IsEmitting());
  // The one-shot has ended, so this Play starts a new cycle; its 4 join the first 4, which are
  // still alive.
  emitter.Play();
  EXPECT_EQ(PlayFor(emitter, random, 0.125, 0.125f).back(), 8);
}

TEST(ParticleEmitter, MaxParticlesCapsTheLiveCount) {
  ParticleEffect effect = Effect(0, {{0, 50}});
  effect.maxParticles = 20;
  ParticleEmitter emitter(effect);
  engine::Random random(1);
  emitter.Play();
  // Twenty steps with 20 alive after each. The second cycle's burst, at 1 s, finds no room either.
  EXPECT_EQ(PlayFor(emitter, random, 2, 0.1f), std::vector<int>(20, 20));
}

TEST(ParticleEmitter, ParticlesDieWhenTheirLifetimeIsOver) {
  ParticleEmitter emitter(Effect(0, {{0, 5}}, false, 0.5f));
  engine::Random random(1);
  emitter.Play();
  // Born in the first step, aged from the second: gone once 0.5 s of age is reached.
  EXPECT_EQ(PlayFor(emitter, random, 0.8, 0.1f), (std::vector<int>{5, 5, 5, 5, 5, 0, 0, 0}));
}

TEST(ParticleEmitter, StopLetsTheLiveOnesFinishAndClearEmptiesAtOnce) {
  engine::Random random(1);
  ParticleEmitter stopped(Effect(10, {}, true, 0.35f));
  stopped.Play();
  PlayFor(stopped, random, 0.3, 0.1f);
  stopped.Stop();
  // One particle was born in each of the three steps. The oldest is 0.3 s old after the first step
  // here and 0.4 s after the second, past its 0.35 s, and the others follow one step apart. A life
  // that falls between multiples of the step keeps float rounding from deciding the count.
  EXPECT_EQ(PlayFor(stopped, random, 0.5, 0.1f), (std::vector<int>{3, 2, 1, 0, 0}));
  EXPECT_FALSE(stopped.IsAlive());

  ParticleEmitter cleared(Effect(10));
  cleared.Play();
  PlayFor(cleared, random, 0.5, 0.1f);
  cleared.Clear();
  EXPECT_TRUE(cleared.Particles().empty());
  // Unlike Stop, Clear leaves the emitter running.
  EXPECT_TRUE(cleared.IsEmitting());
}

TEST(ParticleEmitter, TheSameSeedRepeatsTheSameParticles) {
  ParticleEffect effect = Effect(0, {{0, 30}});
  effect.shape = engine::EmitterShape::Circle;
  effect.speed = {1, 4};
  effect.spread = 180;
  effect.gravity = {0, -9.81f};
  // A new emitter and a new generator for each call, so the seed is the sole difference between
  // runs.
  auto positions = [&effect](std::uint32_t seed) {
    ParticleEmitter emitter(effect);
    engine::Random random(seed);
    emitter.Play();
    PlayFor(emitter, random, 0.5, 0.1f);
    std::vector<float> coordinates;
    for (const auto& p : emitter.Particles()) {
      coordinates.insert(coordinates.end(), {p.position.x, p.position.y});
    }
    return coordinates;
  };
  EXPECT_EQ(positions(7), positions(7));
  EXPECT_NE(positions(7), positions(8));
}

TEST(ParticleEmitter, ParticlesFlyFromTheirShapeUnderGravity) {
  ParticleEffect effect = Effect(0, {{0, 200}});
  effect.shape = engine::EmitterShape::Box;
  effect.boxSize = {2, 1};
  effect.speed = {0, 0};
  ParticleEmitter box(effect);
  engine::Random random(3);
  box.Play();
  box.Advance(0.01f, {10, 5}, random);
  for (const auto& p : box.Particles()) {
    // The box is 2 by 1 around the emitter's position, so a particle lies within half of each
    // side; with zero speed it stays where it was born.
    EXPECT_LE(std::abs(p.position.x - 10), 1.0f);
    EXPECT_LE(std::abs(p.position.y - 5), 0.5f);
  }

  effect = Effect(0, {{0, 1}});
  effect.speed = {2, 2};
  effect.direction = 0;
  effect.gravity = {0, -10};
  ParticleEmitter thrown(effect);
  thrown.Play();
  thrown.Advance(0.1f, {0, 0}, random);
  // The first step gives birth without moving the particle, so only these 0.5 s count: x = 2 * 0.5
  // = 1 and the y velocity is -10 * 0.5 = -5.
  thrown.Advance(0.5f, {0, 0}, random);
  const engine::Particle& p = thrown.Particles().at(0);
  EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -5.0f, 1e-4f);
}

TEST(ParticleEmitter, DrawsSizeAndColourAlongEachParticlesLife) {
  ParticleEffect effect = Effect(0, {{0, 1}}, false, 1);
  effect.speed = {0, 0};
  effect.startSize = 0.2f;
  effect.endSize = 0.6f;
  effect.startColors = {{1, 0, 0, 1}};
  effect.endColors = {{0, 0, 1, 0}};
  ParticleEmitter emitter(effect);
  engine::Random random(1);
  emitter.Play();
  emitter.Advance(0.1f, {1, 2}, random);
  // Age is now 0.5 s of a 1 s life, so size and colour stand halfway between start and end.
  emitter.Advance(0.5f, {1, 2}, random);

  RecordingRenderer renderer;
  // 100 pixels a unit, y down, world origin at (640, 360).
  const auto worldToScreen = [](engine::Vector3 p) {
    // The unit (1, 2) maps to (740, 160), and the 100 pixels a unit turn a size of 0.4 into 40
    // pixels.
    return engine::Vector2{640 + p.x * 100, 360 - p.y * 100};
  };
  emitter.Draw(renderer, worldToScreen, 0);
  ASSERT_EQ(renderer.calls.size(), 1u);
  const RecordingRenderer::Call& call = renderer.calls[0];
  EXPECT_EQ(call.what, "rect");
  EXPECT_NEAR(call.area.width, 40, 1e-3f);  // halfway from 0.2 to 0.6 units
  EXPECT_NEAR(call.area.Center().x, 740, 1e-3f);
  EXPECT_NEAR(call.area.Center().y, 160, 1e-3f);
  EXPECT_NEAR(call.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(call.color.a, 0.5f, 1e-5f);

  effect.sprite = "ring.svg";
  ParticleEmitter sprites(effect);
  sprites.Play();
  sprites.Advance(0.1f, {0, 0}, random);
  // Drops the rectangle drawn above, so that the count below covers the sprite alone.
  renderer.calls.clear();
  sprites.Draw(
      renderer,
      [](engine::Vector3 p) {
        return engine::Vector2{p.x, p.y};
      },
      0);
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].content, "ring.svg");
}

}  // namespace
