#include "engine/ui/focus_navigation.hpp"

#include <cmath>
#include <limits>

namespace engine {

Button* NextFocus(const std::vector<FocusCandidate>& candidates, Vector2 from, Vector2 direction) {
  // Sideways distance counts double, so the next one in the row beats a nearer diagonal.
  constexpr float sidewaysWeight = 2;
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const FocusCandidate& candidate : candidates) {
    const Vector2 offset = candidate.centre - from;
    const float along = Vector2::Dot(offset, direction);
    if (along < 0.5f) continue;
    const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
    const float score = along + sidewaysWeight * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = candidate.button;
    }
  }
  return best;
}

}  // namespace engine
