/*
 * Blends a drawn position between the last two recorded steps.
 */
#include "engine/render/step_positions.hpp"

#include <algorithm>

namespace engine {

void StepPositions::Record(Vector3 position) {
  // The first record after Forget fills both positions, leaving no stale one to blend from.
  previous = steps > 0 ? last : position;
  last = position;
  steps = std::min(steps + 1, 2);
}

Vector3 StepPositions::DrawnAt(Vector3 now, float alpha, float teleportDistance) const {
  if (steps < 2 || now != last) return now;
  const Vector3 move = last - previous;
  if (move.Length() > teleportDistance) return now;
  return previous + move * std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace engine
