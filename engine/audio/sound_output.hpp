#pragma once

#include <string>

#include "engine/audio/sound_bus.hpp"

namespace engine {

// What the speakers are told once the bus state has changed. The player keeps the state;
// an output only makes it heard.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  virtual void PlayEffect(const std::string& effect, const SoundBus& bus) = 0;
  virtual void PlayTrack(const SoundBus& bus) = 0;  // bus.Track, looping
  virtual void Stop(const SoundBus& bus) = 0;       // its track, or its effects
  virtual void ApplyVolume(const SoundBus& bus) = 0;
};

// Headless runs: the same bus state, nothing heard.
class NullSoundOutput : public SoundOutput {
 public:
  void PlayEffect(const std::string&, const SoundBus&) override {}
  void PlayTrack(const SoundBus&) override {}
  void Stop(const SoundBus&) override {}
  void ApplyVolume(const SoundBus&) override {}
};

}  // namespace engine
