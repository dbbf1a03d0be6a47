#pragma once

namespace engine {

// Attack, decay, sustain, release: how loud a voice is over time. Times in seconds,
// sustain a level from 0 to 1.
struct Envelope {
  float Attack = 0.005f;
  float Decay = 0.05f;
  float Sustain = 0.7f;
  float Release = 0.05f;

  // The level `time` seconds after the note began, for a note held `held` seconds. A release
  // that starts before the attack or decay ends falls from the level reached by then.
  float Level(float time, float held) const;
};

}  // namespace engine
