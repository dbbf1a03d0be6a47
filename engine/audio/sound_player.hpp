#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_events.hpp"
#include "engine/audio/sound_output.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Does what the bank says for each posted event: starts effects and tracks on buses, stops
// tracks, and turns bus volumes down to zero and back without stopping anything.
class SoundPlayer : public SoundBackend {
 public:
  SoundPlayer(SoundBank bank, std::unique_ptr<SoundOutput> output, const Logger& log);

  void Post(std::string_view event, const GameObject& on) override;
  // Null for a bus the bank does not have.
  const SoundBus* Bus(std::string_view name) const;

 private:
  void Apply(const SoundAction& action);
  void PlayTrack(SoundBus& bus, const std::string& track);
  void Stop(SoundBus& bus);
  SoundBus* FindBus(std::string_view name);

  SoundBank bank;
  std::vector<SoundBus> buses;
  std::unique_ptr<SoundOutput> output;
  const Logger& log;
  std::set<std::string, std::less<>> unknownEvents;  // told once each
};

}  // namespace engine
