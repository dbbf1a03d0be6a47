#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_output.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Sound through SDL_mixer. Effects are rendered by the synthesiser once, when the device
// opens. Stream buses share the mixer's one music stream (MIDI through FluidSynth); each loop
// bus has a reserved channel that loops its track, rendered through FluidSynth ahead of time,
// so the menu ambience sounds under the menu music. Effects take the other channels.
class MixerSoundOutput : public SoundOutput {
 public:
  // Null, after one error line, when the device or the mixer cannot open.
  static std::unique_ptr<MixerSoundOutput> Open(const SoundBank& bank, const std::string& soundFont,
                                                const Logger& log);
  MixerSoundOutput(const MixerSoundOutput&) = delete;
  MixerSoundOutput& operator=(const MixerSoundOutput&) = delete;
  ~MixerSoundOutput() override;

  void PlayEffect(const std::string& effect, const SoundBus& bus) override;
  void PlayTrack(const SoundBus& bus) override;
  void Stop(const SoundBus& bus) override;
  void ApplyVolume(const SoundBus& bus) override;

 private:
  struct Effect {
    std::vector<Sint16> samples;  // Mix_QuickLoad_RAW plays from here without copying
    Mix_Chunk* chunk = nullptr;
  };

  explicit MixerSoundOutput(const Logger& log) : log(log) {}
  void Prepare(const SoundBank& bank);
  void RenderEffect(const std::string& name, const SynthPatch& patch);
  void LoadTrack(const std::string& name, const SoundBank::Track& track, BusOutput output);
  static int MixerVolume(const SoundBus& bus);

  const Logger& log;
  int sampleRate = 44100;
  int channels = 2;
  std::map<std::string, Effect> effects;
  std::map<std::string, Mix_Music*> streamTracks;
  std::map<std::string, Mix_Chunk*> loopTracks;
  std::map<std::string, int> loopChannels;  // by bus
  std::vector<std::string> effectBusOfChannel;
  std::string streamBus;  // the bus whose track the music stream plays
};

}  // namespace engine
