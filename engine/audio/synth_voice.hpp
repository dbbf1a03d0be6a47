#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/envelope.hpp"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One layer of a synthesised effect: a tone or noise whose pitch sweeps from one frequency to
// another while its envelope plays.
struct SynthVoice {
  Waveform Wave = Waveform::Sine;
  float From = 440;     // Hz at the start; for noise, how often a new random value is drawn
  float To = 440;       // Hz at the end of the release
  float Delay = 0;      // seconds of silence before it starts
  float Length = 0.1f;  // seconds the note is held before its release
  float Gain = 0.5f;
  Envelope Shape;
  std::uint32_t Seed = 1;  // noise is the same for the same seed

  float Duration() const { return Delay + Length + Shape.Release; }
  // Adds this voice into `out`, mono samples at `sampleRate`.
  void MixInto(std::span<float> out, int sampleRate) const;
};

}  // namespace engine
