/*
 * Plays effects and music through SDL_mixer. Open starts the audio device and has Prepare lay out
 * the channels, render the effects and load the tracks, so play itself only looks things up by
 * name. A bus's output kind decides the path: the single music stream, a looping channel of its
 * own, or a channel from the shared effect group. `streamBus` and `effectBusOfChannel` remember
 * which bus last used the stream or an effect channel, so that Stop and ApplyVolume reach the
 * right sounds.
 */
#include "engine/audio/mixer_sound_output.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

constexpr int EffectChannels = 16;
constexpr int EffectGroup = 1;

std::string MixerError() { return Mix_GetError(); }

// The rendering rings on past the loop's end; adding that tail onto the start closes the gap.
void FoldIntoLoop(Mix_Chunk& chunk, double seconds, int sampleRate, int channels) {
  // Rounding happens before multiplying by the channels, so the loop ends on a whole stereo frame
  // and left stays left. Two seconds at 44100 Hz in stereo are 88200 frames, or 176400 samples.
  const auto loopSamples = static_cast<Uint32>(std::lround(seconds * sampleRate)) * channels;
  auto* samples = reinterpret_cast<Sint16*>(chunk.abuf);
  const Uint32 count = chunk.alen / sizeof(Sint16);
  // Nothing rings past the loop's end, or the loop has no length; the latter would also make the
  // modulo below divide by zero.
  if (loopSamples == 0 || count <= loopSamples) return;
  for (Uint32 i = loopSamples; i < count; ++i) {
    // With a loop of 176400 samples, sample 176403 lands on 3. A tail longer than the loop wraps
    // round more than once.
    Sint16& into = samples[i % loopSamples];
    // The sum is an int, so 30000 + 10000 is clamped to 32767 instead of wrapping to a negative
    // sample.
    into = static_cast<Sint16>(std::clamp(into + samples[i], -32768, 32767));
  }
  // `alen` counts bytes. Only the played length shrinks; the buffer stays whole until the chunk is
  // freed.
  chunk.alen = loopSamples * sizeof(Sint16);
}

}  // namespace

std::unique_ptr<MixerSoundOutput> MixerSoundOutput::Open(const SoundBank& bank,
                                                         const std::string& soundFont,
                                                         const Logger& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Error(std::string("sound: no audio device (") + SDL_GetError() + "), playing nothing");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log.Error("sound: cannot open the audio device (" + MixerError() + "), playing nothing");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // From here on the destructor undoes the device and the subsystem, so later failures just drop
  // `output`. The failures above have to clean up by hand.
  std::unique_ptr<MixerSoundOutput> output(new MixerSoundOutput(log));
  Uint16 format = 0;
  // The device may differ from what was requested, and the effects and loops are rendered for
  // these actual values.
  Mix_QuerySpec(&output->sampleRate, &format, &output->channels);
  if (format != AUDIO_S16SYS) {
    log.Error("sound: the audio device wants a sample format other than 16 bits, playing nothing");
    output.reset();
    return nullptr;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(soundFont, error)) {
    // Not fatal: effects come from the synthesiser and need no sound font.
    log.Error("sound: cannot find the sound font " + soundFont + ", music is silent");
  }
  // Has to be set before Prepare, which loads the tracks that are rendered with it.
  Mix_SetSoundFonts(soundFont.c_str());
  Mix_Init(MIX_INIT_MID);
  output->Prepare(bank);
  return output;
}

// Playback is halted before the music and chunks are freed, and they are freed before the mixer
// closes. The sample vectors outlive this body, so no chunk points at released memory while it can
// still be used.
MixerSoundOutput::~MixerSoundOutput() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [name, music] : streamTracks) Mix_FreeMusic(music);
  for (auto& [name, chunk] : loopTracks) Mix_FreeChunk(chunk);
  for (auto& [name, effect] : effects) Mix_FreeChunk(effect.chunk);  // leaves `samples` to us
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loop buses get the lowest channels and effects the rest. With two loop buses, 18 channels are
// requested: 0 and 1 loop, 2 to 17 form the effect group.
void MixerSoundOutput::Prepare(const SoundBank& bank) {
  const int loopBuses =
      static_cast<int>(std::count_if(bank.Buses.begin(), bank.Buses.end(), [](const SoundBus& bus) {
        return bus.Output == BusOutput::Loop;
      }));
  const int total = Mix_AllocateChannels(loopBuses + EffectChannels);
  Mix_ReserveChannels(loopBuses);
  Mix_GroupChannels(loopBuses, total - 1, EffectGroup);
  // Sized by what the mixer granted, so a channel number it returns is a valid index. Entries of
  // loop channels stay empty.
  effectBusOfChannel.assign(static_cast<std::size_t>(total), "");
  for (const SoundBus& bus : bank.Buses) {
    if (bus.Output != BusOutput::Loop) continue;
    // The size is read before the insertion, which numbers the loop buses 0, 1, 2 and so on.
    loopChannels.emplace(bus.Name, static_cast<int>(loopChannels.size()));
  }
  for (const auto& [name, patch] : bank.Effects) RenderEffect(name, patch);
  // Tracks are read now rather than at their first event, so that nothing stalls in play.
  for (const auto& [event, actions] : bank.Events) {
    for (const SoundAction& action : actions) {
      const SoundBus* bus = bank.FindBus(action.Bus);
      const auto track = bank.Tracks.find(action.Sound);
      // Only tracks that some event plays on a known bus are loaded, in the form that bus needs. A
      // track used on both a stream and a loop bus is loaded once for each.
      if (action.What == SoundAction::Verb::PlayTrack && bus && track != bank.Tracks.end()) {
        LoadTrack(track->first, track->second, bus->Output);
      }
    }
  }
}

void MixerSoundOutput::RenderEffect(const std::string& name, const SynthPatch& patch) {
  const std::vector<float> mono = patch.Render(sampleRate);
  // An empty rendering leaves no entry, and PlayEffect then ignores the name.
  if (mono.empty()) return;
  // The chunk will point into this entry's samples. Map entries do not move when others are added,
  // and the vector must not change once the chunk is made.
  Effect& effect = effects[name];
  effect.samples.reserve(mono.size() * channels);
  for (float sample : mono) {
    // Full scale 1.0 becomes 32767 and 0.5 becomes 16384. Nothing clamps here, so the patch has to
    // stay within -1 to 1.
    const auto value = static_cast<Sint16>(std::lround(sample * 32767));
    // Repeats the mono value once per channel, which gives the interleaved layout the mixer plays.
    effect.samples.insert(effect.samples.end(), channels, value);
  }
  effect.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.samples.data()),
                                   static_cast<Uint32>(effect.samples.size() * sizeof(Sint16)));
}

void MixerSoundOutput::LoadTrack(const std::string& name, const SoundBank::Track& track,
                                 BusOutput output) {
  const std::string file = track.File.string();
  // Several events may name the same track; the check keeps the first copy, which would otherwise
  // be loaded again and leak.
  if (output == BusOutput::Stream && !streamTracks.contains(name)) {
    if (Mix_Music* music = Mix_LoadMUS(file.c_str())) {
      streamTracks.emplace(name, music);
    } else {
      log.Error(file + ": cannot load the music (" + MixerError() + ")");
    }
  } else if (output == BusOutput::Loop && !loopTracks.contains(name)) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
      // Without a stated length the rendering loops as it is, tail included.
      if (track.Seconds > 0) FoldIntoLoop(*chunk, track.Seconds, sampleRate, channels);
      loopTracks.emplace(name, chunk);
    } else {
      log.Error(file + ": cannot render the music (" + MixerError() + ")");
    }
  }
}

int MixerSoundOutput::MixerVolume(const SoundBus& bus) {
  // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64; values outside are clamped first.
  return static_cast<int>(std::lround(std::clamp(bus.Volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerSoundOutput::PlayEffect(const std::string& effect, const SoundBus& bus) {
  const auto found = effects.find(effect);
  if (found == effects.end() || !found->second.chunk) return;
  int channel = Mix_GroupAvailable(EffectGroup);
  if (channel < 0) channel = Mix_GroupOldest(EffectGroup);  // the oldest sound gives way
  if (channel < 0) return;
  // Set before the start, because the channel still has the volume of the sound it played last.
  Mix_Volume(channel, MixerVolume(bus));
  if (Mix_PlayChannel(channel, found->second.chunk, 0) >= 0) {
    // The name stays after the sound has ended, until another effect takes the channel. Stop and
    // ApplyVolume may therefore touch an idle channel, which is not heard.
    effectBusOfChannel[static_cast<std::size_t>(channel)] = bus.Name;
  }
}

void MixerSoundOutput::PlayTrack(const SoundBus& bus) {
  if (bus.Output == BusOutput::Stream) {
    const auto found = streamTracks.find(bus.Track);
    if (found == streamTracks.end()) return;  // its load failure was told
    Mix_VolumeMusic(MixerVolume(bus));
    // -1 repeats the music until it is stopped. The stream changes owner only when the start
    // succeeds.
    if (Mix_PlayMusic(found->second, -1) == 0) streamBus = bus.Name;
  } else if (bus.Output == BusOutput::Loop) {
    const auto found = loopTracks.find(bus.Track);
    const auto channel = loopChannels.find(bus.Name);
    if (found == loopTracks.end() || channel == loopChannels.end()) return;
    Mix_Volume(channel->second, MixerVolume(bus));
    Mix_PlayChannel(channel->second, found->second, -1);
  }
}

void MixerSoundOutput::Stop(const SoundBus& bus) {
  if (bus.Output == BusOutput::Stream) {
    // Another bus may have taken over the stream since, and its music must play on.
    if (streamBus != bus.Name) return;
    Mix_HaltMusic();
    streamBus.clear();
  } else if (bus.Output == BusOutput::Loop) {
    if (const auto channel = loopChannels.find(bus.Name); channel != loopChannels.end()) {
      Mix_HaltChannel(channel->second);
    }
  } else {
    for (std::size_t channel = 0; channel < effectBusOfChannel.size(); ++channel) {
      if (effectBusOfChannel[channel] == bus.Name) Mix_HaltChannel(static_cast<int>(channel));
    }
  }
}

void MixerSoundOutput::ApplyVolume(const SoundBus& bus) {
  if (bus.Output == BusOutput::Stream) {
    // The music volume is shared, so a bus that does not own the stream leaves it alone; PlayTrack
    // applies its volume when it starts.
    if (streamBus == bus.Name) Mix_VolumeMusic(MixerVolume(bus));
  } else if (bus.Output == BusOutput::Loop) {
    if (const auto channel = loopChannels.find(bus.Name); channel != loopChannels.end()) {
      Mix_Volume(channel->second, MixerVolume(bus));
    }
  } else {
    // Effects already sounding follow the bus too.
    for (std::size_t channel = 0; channel < effectBusOfChannel.size(); ++channel) {
      if (effectBusOfChannel[channel] == bus.Name) {
        Mix_Volume(static_cast<int>(channel), MixerVolume(bus));
      }
    }
  }
}

}  // namespace engine
