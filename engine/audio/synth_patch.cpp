/*
 * Renders a patch by letting the voices add themselves into one zeroed buffer as long as the
 * longest of them, clamping only the finished sum.
 */
#include "engine/audio/synth_patch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float SynthPatch::Duration() const {
  float longest = 0;
  for (const SynthVoice& voice : Voices) longest = std::max(longest, voice.Duration());
  return longest;
}

std::vector<float> SynthPatch::Render(int sampleRate) const {
  // Rounded up to hold a partial last sample: 0.25 s at 22050 Hz is 5512.5, so 5513.
  std::vector<float> samples(static_cast<std::size_t>(std::ceil(Duration() * sampleRate)));
  for (const SynthVoice& voice : Voices) voice.MixInto(samples, sampleRate);
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}

}  // namespace engine
