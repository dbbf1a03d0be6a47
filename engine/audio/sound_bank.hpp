#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_action.hpp"
#include "engine/audio/sound_bus.hpp"
#include "engine/audio/synth_patch.hpp"
#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"

namespace engine {

// data/audio/bank.json: the buses, the synthesised effects, the music tracks and what each
// named event does with them.
struct SoundBank {
  static constexpr const char* File = "audio/bank.json";

  // A MIDI file. A track played on a loop bus is rendered ahead; when `Seconds` is given, the
  // rendering is cut there and the sound ringing on past it is laid over its start, so the
  // loop has no gap.
  struct Track {
    std::filesystem::path File;
    double Seconds = 0;
  };

  std::vector<SoundBus> Buses;
  std::map<std::string, SynthPatch, std::less<>> Effects;
  std::map<std::string, Track, std::less<>> Tracks;
  std::map<std::string, std::vector<SoundAction>, std::less<>> Events;

  const SoundBus* FindBus(std::string_view name) const;

  // Whatever is broken gets an error line naming the file and the entry, and is left out.
  static SoundBank Load(const DataFolder& data, const Logger& log);
  static SoundBank Read(const nlohmann::json& document, const DataFolder& data, const Logger& log);
};

}  // namespace engine
