/*
 * Builds the game's sound backend: it loads the bank, tries to open the mixer output unless
 * headless, and hands both to a SoundPlayer.
 */
#include "engine/audio/make_sound_backend.hpp"

#include "engine/audio/mixer_sound_output.hpp"
#include "engine/audio/sound_player.hpp"

namespace engine {
namespace {

constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

std::string SoundFont(const ProjectSettings& project, const Logger& log) {
  const auto found = project.audio.find("soundFont");
  // A missing setting is normal and takes the default silently; only a value that is empty or not
  // a string is logged.
  if (found == project.audio.end()) return DefaultSoundFont;
  if (found->is_string() && !found->get<std::string>().empty()) return found->get<std::string>();
  log.Error("project.json: audio.soundFont: expected a file name, using " +
            std::string(DefaultSoundFont));
  return DefaultSoundFont;
}

}  // namespace

std::unique_ptr<SoundBackend> MakeSoundBackend(bool headless, const DataFolder& data,
                                               const ProjectSettings& project, const Logger& log) {
  SoundBank bank = SoundBank::Load(data, log);
  std::unique_ptr<SoundOutput> output;
  if (!headless) output = MixerSoundOutput::Open(bank, SoundFont(project, log), log);
  // Covers both the headless case and a failed Open, so the player gets an output either way.
  if (!output) output = std::make_unique<NullSoundOutput>();
  // The bank is moved only now because Open above still reads it.
  return std::make_unique<SoundPlayer>(std::move(bank), std::move(output), log);
}

}  // namespace engine
