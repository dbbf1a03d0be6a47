/*
 * Synthesises one voice sample by sample and adds it to a shared buffer. A running phase drives
 * either the waveform or the drawing of noise values, and the envelope and gain scale the result.
 */
#include "engine/audio/synth_voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A small generator of its own so that an effect sounds the same on every platform.
class NoiseSource {
 public:
  // A zero state would stay zero through the shifts and xors, so seed 0 is replaced by 1 and
  // sounds the same as seed 1.
  explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 1) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1;
  }

 private:
  std::uint32_t state;
};

float Tone(Waveform wave, double phase) {
  const double cycle = phase - std::floor(phase);
  switch (wave) {
    case Waveform::Sine:
      return static_cast<float>(std::sin(2 * std::numbers::pi * cycle));
    case Waveform::Square:
      return cycle < 0.5 ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return static_cast<float>(cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle);
    case Waveform::Saw:
      return static_cast<float>(2 * cycle - 1);
    case Waveform::Noise:
      break;
  }
  return 0;
}

}  // namespace

void SynthVoice::MixInto(std::span<float> out, int sampleRate) const {
  const double sweepTime = Length + Shape.Release;
  // Both ends are raised to at least 1 Hz, which avoids dividing by zero. From 880 to 440 the
  // ratio is 0.5, giving about 622 Hz halfway through.
  const double from = std::max(From, 1.0f);
  const double ratio = std::max(To, 1.0f) / from;
  NoiseSource noise(Seed);
  float held = noise.Next();
  double phase = 0;
  const auto first = static_cast<std::size_t>(std::max(Delay, 0.0f) * sampleRate);
  const auto count = static_cast<std::size_t>((Length + Shape.Release) * sampleRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    // Exponential sweeps sound even: each octave takes the same time.
    const double frequency = from * std::pow(ratio, sweepTime > 0 ? time / sweepTime : 0);
    const double previousPhase = phase;
    phase += frequency / sampleRate;
    float sample = 0;
    if (Wave == Waveform::Noise) {
      // A new value is drawn when the phase passes a whole number, so 440 Hz gives about 440 draws
      // a second.
      if (std::floor(phase) != std::floor(previousPhase)) held = noise.Next();
      sample = held;
    } else {
      sample = Tone(Wave, phase);
    }
    out[first + i] += sample * Gain * Shape.Level(static_cast<float>(time), Length);
  }
}

}  // namespace engine
