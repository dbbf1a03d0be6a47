/*
 * Computes how loud a note is at a given moment: Level chooses between silence, the held curve of
 * HeldLevel and the release that falls from it.
 */
#include "engine/audio/envelope.hpp"

namespace engine {
namespace {

float HeldLevel(const Envelope& envelope, float time) {
  if (time < envelope.Attack) return time / envelope.Attack;
  const float sinceAttack = time - envelope.Attack;
  if (sinceAttack < envelope.Decay) {
    // With Sustain 0.7, halfway through the decay gives 1 - 0.3 * 0.5 = 0.85.
    return 1 - (1 - envelope.Sustain) * (sinceAttack / envelope.Decay);
  }
  return envelope.Sustain;
}

}  // namespace

float Envelope::Level(float time, float held) const {
  if (time < 0) return 0;
  if (time < held) return HeldLevel(*this, time);
  const float sinceRelease = time - held;
  // Also returns before the division below when Release is 0.
  if (sinceRelease >= Release) return 0;
  return HeldLevel(*this, held) * (1 - sinceRelease / Release);
}

}  // namespace engine
