#pragma once

#include <string>

namespace engine {

// One thing an event does to a bus.
struct SoundAction {
  enum class Verb { PlayEffect, PlayTrack, Stop, Mute, Reset };

  Verb What = Verb::PlayEffect;
  std::string Bus;
  std::string Sound;  // the effect or the track, for the two play verbs
};

}  // namespace engine
