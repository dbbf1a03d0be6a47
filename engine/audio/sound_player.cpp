/*
 * Looks up a posted event in the bank and applies its actions in order to a private copy of the
 * buses, telling the output after the state has changed, except that a stop is announced first.
 * The bank's own buses stay as loaded.
 */
#include "engine/audio/sound_player.hpp"

#include <algorithm>

namespace engine {

// The buses are copied from this->bank because the parameter of the same name has been moved from
// by then. This relies on bank being declared before buses in the class.
SoundPlayer::SoundPlayer(SoundBank bank, std::unique_ptr<SoundOutput> output, const Logger& log)
    : bank(std::move(bank)), buses(this->bank.Buses), output(std::move(output)), log(log) {}

void SoundPlayer::Post(std::string_view event, const GameObject&) {
  const auto found = bank.Events.find(event);
  if (found == bank.Events.end()) {
    // emplace reports whether the name was new, so an event posted every frame is logged once.
    if (unknownEvents.emplace(event).second) {
      log.Info(std::string(SoundBank::File) + ": no sound for \"" + std::string(event) + "\"");
    }
    return;
  }
  for (const SoundAction& action : found->second) Apply(action);
}

const SoundBus* SoundPlayer::Bus(std::string_view name) const {
  const auto found = std::find_if(buses.begin(), buses.end(),
                                  [&](const SoundBus& bus) { return bus.Name == name; });
  return found == buses.end() ? nullptr : &*found;
}

SoundBus* SoundPlayer::FindBus(std::string_view name) {
  return const_cast<SoundBus*>(std::as_const(*this).Bus(name));
}

void SoundPlayer::Apply(const SoundAction& action) {
  SoundBus* bus = FindBus(action.Bus);
  if (!bus) return;  // the bank checked every action against its buses
  switch (action.What) {
    case SoundAction::Verb::PlayEffect:
      ++bus->EffectsStarted;
      output->PlayEffect(action.Sound, *bus);
      break;
    case SoundAction::Verb::PlayTrack:
      PlayTrack(*bus, action.Sound);
      break;
    case SoundAction::Verb::Stop:
      Stop(*bus);
      break;
    case SoundAction::Verb::Mute:
      bus->Volume = 0;
      output->ApplyVolume(*bus);
      break;
    case SoundAction::Verb::Reset:
      bus->Volume = bus->NormalVolume;
      output->ApplyVolume(*bus);
      break;
  }
}

void SoundPlayer::PlayTrack(SoundBus& bus, const std::string& track) {
  // Going from the main menu to the level selection asks for the same music again: it goes on.
  if (bus.Track == track) return;
  if (bus.Playing()) Stop(bus);
  if (bus.Output == BusOutput::Stream) {
    // The bus itself was stopped just above and no longer counts as playing, so this silences only
    // the other stream buses. Loop buses play on.
    for (SoundBus& other : buses) {
      if (other.Output == BusOutput::Stream && other.Playing()) Stop(other);
    }
  }
  bus.Track = track;
  output->PlayTrack(bus);
}

void SoundPlayer::Stop(SoundBus& bus) {
  // The output is told before the name is cleared, so it can still see which track was playing.
  output->Stop(bus);
  bus.Track.clear();
}

}  // namespace engine
