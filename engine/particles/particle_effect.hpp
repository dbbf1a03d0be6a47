#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

// A closed range a particle's value is drawn from.
struct FloatRange {
  float min = 0;
  float max = 0;
};

enum class EmitterShape { Point, Box, Circle };

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 0;
};

// How one effect emits and draws its particles; authored in data/particles/NAME.json.
struct ParticleEffect {
  // Short enough for any effect, long enough that a frame crosses few cycles.
  static constexpr float MinimumDuration = 0.01f;
  static constexpr float MinimumLifetime = 0.001f;

  EmitterShape shape = EmitterShape::Point;
  Vector2 boxSize{1, 1};
  float circleRadius = 0.5f;
  float duration = 1;  // one cycle
  bool looping = true;
  float rate = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 100;
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  float direction = 90;  // degrees, counter-clockwise from +x
  float spread = 0;      // degrees either side of the direction
  Vector2 gravity{0, 0};
  float startSize = 0.1f;  // world units
  float endSize = 0.1f;
  // A particle takes one start colour at random and the end colour at the same index
  // (wrapping), so a palette can fade per colour.
  std::vector<Color> startColors{Color{}};
  std::vector<Color> endColors{Color{}};
  FloatRange startRotation{0, 0};  // degrees
  FloatRange rotationSpeed{0, 0};  // degrees per second
  std::string sprite;              // art from data/art/; empty draws plain quads

  // The effect named `name` (a plain name); fields that do not fit give error lines and
  // keep their defaults. Nothing when the file cannot be used.
  static std::optional<ParticleEffect> Load(const DataFolder& data, std::string_view name,
                                            const Logger& log);
};

}  // namespace engine
