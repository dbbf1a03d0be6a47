#pragma once

#include <vector>

#include "engine/audio/synth_voice.hpp"

namespace engine {

// A synthesised effect: voices layered on top of each other.
struct SynthPatch {
  std::vector<SynthVoice> Voices;

  float Duration() const;
  // Mono samples from -1 to 1; where the voices add up beyond that they are clipped.
  std::vector<float> Render(int sampleRate) const;
};

}  // namespace engine
