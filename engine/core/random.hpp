#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one generator behind every random choice, so a seed repeats a run exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : generator(seed) {}
  void Seed(std::uint32_t seed) { generator.seed(seed); }

  int Range(int minInclusive, int maxExclusive);  // min when the range is empty
  float Range(float minInclusive, float maxInclusive);

 private:
  std::mt19937 generator;
};

}  // namespace engine
