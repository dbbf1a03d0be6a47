/*
 * Turns the generator's raw output into integers below an exclusive upper bound and floats up to
 * an inclusive one.
 */
#include "engine/core/random.hpp"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns before drawing, so the generator's sequence does not advance; Range(3,
  // 3) gives 3.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
  return distribution(generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
  // Drawn on the closed interval: both bounds can come out.
  const double unit = static_cast<double>(generator() - std::mt19937::min()) /
                      static_cast<double>(std::mt19937::max() - std::mt19937::min());
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

}  // namespace engine
