#pragma once

#include <string>

namespace engine {

// How a bus reaches the speakers. The mixer streams one piece of music at a time, so only one
// stream bus sounds at once; loop buses hold a track rendered ahead and played on a channel of
// their own, so they sound beside the stream.
enum class BusOutput { Effects, Stream, Loop };

// A volume that a group of sounds share, and the track it plays.
struct SoundBus {
  std::string Name;
  BusOutput Output = BusOutput::Effects;
  float NormalVolume = 1;  // from 0 to 1, what a reset brings back
  float Volume = 1;
  std::string Track;  // empty when none plays
  int EffectsStarted = 0;

  bool Playing() const { return !Track.empty(); }
};

}  // namespace engine
