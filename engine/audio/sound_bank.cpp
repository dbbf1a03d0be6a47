/*
 * Turns the JSON bank into a SoundBank, leaving out broken entries and keeping the rest. Load
 * deals with the file and Read with the parsed document, whose entries go to a BankReader that
 * writes straight into the bank being built. Events are read last because their actions are
 * checked against the buses, effects and tracks accepted so far; an action naming a skipped one is
 * dropped in turn. Actions that survive therefore name a bus, and for the play verbs a sound, that
 * the bank holds.
 */
#include "engine/audio/sound_bank.hpp"

#include <algorithm>

#include "engine/audio/synth_patch_json.hpp"
#include "engine/core/json_file.hpp"

namespace engine {
namespace {

const std::pair<const char*, BusOutput> OutputNames[] = {
    {"effects", BusOutput::Effects}, {"stream", BusOutput::Stream}, {"loop", BusOutput::Loop}};

// The verb is the key of an action object, as in {"play": "jump"}. The error texts in ReadAction
// repeat these names by hand, so a new verb goes there too.
const std::pair<const char*, SoundAction::Verb> VerbNames[] = {
    {"play", SoundAction::Verb::PlayEffect},
    {"music", SoundAction::Verb::PlayTrack},
    {"stop", SoundAction::Verb::Stop},
    {"mute", SoundAction::Verb::Mute},
    {"reset", SoundAction::Verb::Reset}};

std::string Where(std::string_view section, std::string_view name) {
  return std::string(SoundBank::File) + ": " + std::string(section) + "." + std::string(name);
}

// The sections every bank has; each reader fills its part and reports what it leaves out.
class BankReader {
 public:
  BankReader(SoundBank& bank, const DataFolder& data, const Logger& log)
      : bank(bank), data(data), log(log) {}

  void ReadBus(const std::string& name, const nlohmann::json& j) {
    const std::string where = Where("buses", name);
    SoundBus bus;
    bus.Name = name;
    const auto output = j.is_object() && j.contains("output") && j["output"].is_string()
                            ? j["output"].get<std::string>()
                            : "";
    const auto known = std::find_if(std::begin(OutputNames), std::end(OutputNames),
                                    [&](const auto& entry) { return output == entry.first; });
    if (known == std::end(OutputNames)) {
      log.Error(where + ".output: expected effects, stream or loop, bus skipped");
      return;
    }
    bus.Output = known->second;
    if (j.contains("volume")) {
      const nlohmann::json& volume = j["volume"];
      // Written as a negated range test so that NaN, which fails both comparisons, is refused as
      // well. Both ends are allowed, so a bus may start silent at 0.
      if (!volume.is_number() || !(volume.get<double>() >= 0 && volume.get<double>() <= 1)) {
        log.Error(where + ".volume: expected a number from 0 to 1, bus skipped");
        return;
      }
      // Both are set because a reset copies NormalVolume back into Volume: a bus given 0.4 starts
      // at 0.4 and returns there after a mute.
      bus.NormalVolume = bus.Volume = volume.get<float>();
    }
    bank.Buses.push_back(bus);
  }

  void ReadTrack(const std::string& name, const nlohmann::json& j) {
    const std::string where = Where("tracks", name) + ".file";
    if (!j.is_object() || !j.contains("file") || !j["file"].is_string()) {
      log.Error(where + ": expected a file name, track skipped");
      return;
    }
    // Tracks stay inside the audio folder whatever the bank says.
    const std::filesystem::path relative = std::filesystem::path(j["file"].get<std::string>());
    // An absolute path is refused because joining it with / would replace the audio folder instead
    // of extending it. A ".." part is refused wherever it stands, so "a/../b.mid" is turned down
    // too.
    const bool inside = !relative.empty() && relative.is_relative() &&
                        std::none_of(relative.begin(), relative.end(),
                                     [](const auto& part) { return part == ".."; });
    if (!inside) {
      log.Error(where + ": expected a path inside the audio folder, track skipped");
      return;
    }
    const std::filesystem::path file = data.File("audio") / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      log.Error(where + ": cannot find " + file.string() + ", track skipped");
      return;
    }
    SoundBank::Track track;
    track.File = file;
    if (j.contains("seconds")) {
      const nlohmann::json& seconds = j["seconds"];
      // 0 is refused, while a missing key leaves Seconds at 0, so 0 in the loaded bank means that
      // no length was given. 600 itself is accepted.
      if (!seconds.is_number() || !(seconds.get<double>() > 0 && seconds.get<double>() <= 600)) {
        log.Error(Where("tracks", name) +
                  ".seconds: expected a number above 0 up to 600, "
                  "track skipped");
        return;
      }
      track.Seconds = seconds.get<double>();
    }
    bank.Tracks.emplace(name, track);
  }

  void ReadEvent(const std::string& name, const nlohmann::json& j) {
    const std::string where = Where("events", name);
    std::vector<SoundAction> actions;
    // A lone action is wrapped in an array so that one loop serves both forms. The index enters
    // the error text only for a real array: "events.win[1]" is the second action of "win".
    const nlohmann::json list = j.is_array() ? j : nlohmann::json::array({j});
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string actionWhere = j.is_array() ? where + "[" + std::to_string(i) + "]" : where;
      if (auto action = ReadAction(list[i], actionWhere)) actions.push_back(*action);
    }
    // Reached for an empty array as well as when ReadAction turned down the whole list; one good
    // action is enough to keep the event.
    if (actions.empty()) {
      log.Error(where + ": nothing to do, event skipped");
      return;
    }
    bank.Events.emplace(name, std::move(actions));
  }

 private:
  // Finds the single verb key first, then settles the bus, then lets Check compare the names with
  // the bank. {"play": "jump"} yields PlayEffect with Sound "jump" on the default bus; {"stop":
  // "music"} yields Stop with Bus "music".
  std::optional<SoundAction> ReadAction(const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) {
      log.Error(where + ": expected an object, action skipped");
      return std::nullopt;
    }
    std::optional<SoundAction> action;
    for (const auto& [key, value] : j.items()) {
      if (key == "bus") continue;
      const auto verb = std::find_if(std::begin(VerbNames), std::end(VerbNames),
                                     [&](const auto& entry) { return key == entry.first; });
      // The action is already set when a second verb turns up, so {"play": "a", "stop": "b"} is
      // refused as a whole instead of running one of the two.
      if (verb == std::end(VerbNames) || action || !value.is_string()) {
        log.Error(where + "." + key +
                  ": expected one of play, music, stop, mute, reset naming a sound or a bus, "
                  "action skipped");
        return std::nullopt;
      }
      action = SoundAction();
      action->What = verb->second;
      (TakesSound(verb->second) ? action->Sound : action->Bus) = value.get<std::string>();
    }
    if (!action) {
      log.Error(where + ": expected one of play, music, stop, mute, reset, action skipped");
      return std::nullopt;
    }
    if (j.contains("bus") && !j["bus"].is_string()) {
      log.Error(where + ".bus: expected a bus name, action skipped");
      return std::nullopt;
    }
    if (TakesSound(action->What)) {
      if (j.contains("bus")) action->Bus = j["bus"].get<std::string>();
      if (action->Bus.empty()) action->Bus = DefaultBus(action->What);
    }
    return Check(*action, where) ? action : std::nullopt;
  }

  static bool TakesSound(SoundAction::Verb verb) {
    return verb == SoundAction::Verb::PlayEffect || verb == SoundAction::Verb::PlayTrack;
  }

  // Effects go to the first effects bus unless the action names one; music always names it.
  std::string DefaultBus(SoundAction::Verb verb) const {
    if (verb != SoundAction::Verb::PlayEffect) return "";
    // nlohmann::json keeps object keys sorted, so the first bus is the first by name, not by place
    // in the file: of "ui" and "ambient", "ambient" is chosen.
    for (const SoundBus& bus : bank.Buses) {
      if (bus.Output == BusOutput::Effects) return bus.Name;
    }
    return "";
  }

  bool Check(const SoundAction& action, const std::string& where) const {
    const SoundBus* bus = bank.FindBus(action.Bus);
    if (!bus) {
      log.Error(where + ".bus: no bus \"" + action.Bus + "\", action skipped");
      return false;
    }
    const bool effect = action.What == SoundAction::Verb::PlayEffect;
    if (effect && !bank.Effects.contains(action.Sound)) {
      log.Error(where + ".play: no effect \"" + action.Sound + "\", action skipped");
      return false;
    }
    if (action.What == SoundAction::Verb::PlayTrack && !bank.Tracks.contains(action.Sound)) {
      log.Error(where + ".music: no track \"" + action.Sound + "\", action skipped");
      return false;
    }
    // The two sides must agree: an effect needs an Effects bus, a track a Stream or Loop bus.
    // Stop, mute and reset accept whichever bus is named.
    if (TakesSound(action.What) && effect != (bus->Output == BusOutput::Effects)) {
      log.Error(where + ".bus: \"" + action.Bus + "\" does not play " +
                (effect ? "effects" : "music") + ", action skipped");
      return false;
    }
    return true;
  }

  SoundBank& bank;
  const DataFolder& data;
  const Logger& log;
};

}  // namespace

// The pointer leads into Buses, so adding a bus may leave it dangling. Null when no bus has the
// name.
const SoundBus* SoundBank::FindBus(std::string_view name) const {
  const auto found = std::find_if(Buses.begin(), Buses.end(),
                                  [&](const SoundBus& bus) { return bus.Name == name; });
  return found == Buses.end() ? nullptr : &*found;
}

SoundBank SoundBank::Load(const DataFolder& data, const Logger& log) {
  std::error_code error;
  // Having no bank is a normal state and gets only an info line; a file that yields no document
  // ends in the same empty bank.
  if (!std::filesystem::exists(data.File(File), error)) {
    log.Info(std::string(File) + ": none in " + data.Root().string() + ", the game is silent");
    return {};
  }
  const auto document = ReadJsonFile(data, File, log);
  return document ? Read(*document, data, log) : SoundBank{};
}

SoundBank SoundBank::Read(const nlohmann::json& document, const DataFolder& data,
                          const Logger& log) {
  SoundBank bank;
  if (!document.is_object()) {
    log.Error(std::string(File) + ": expected an object");
    return bank;
  }
  BankReader reader(bank, data, log);
  // Returns a reference, with a static fallback, because the loops below go on using the object
  // after the call; a temporary copy could be gone before the first pass.
  const auto section = [&](const char* name) -> const nlohmann::json& {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!document.contains(name)) return empty;
    if (document[name].is_object()) return document[name];
    log.Error(std::string(File) + ": " + name + ": expected an object");
    return empty;
  };
  for (const auto& [name, j] : section("buses").items()) reader.ReadBus(name, j);
  for (const auto& [name, j] : section("effects").items()) {
    if (auto patch = ReadSynthPatch(j, Where("effects", name), log)) {
      bank.Effects.emplace(name, *patch);
    }
  }
  for (const auto& [name, j] : section("tracks").items()) reader.ReadTrack(name, j);
  for (const auto& [name, j] : section("events").items()) reader.ReadEvent(name, j);
  for (const auto& [key, value] : document.items()) {
    if (key != "buses" && key != "effects" && key != "tracks" && key != "events") {
      log.Error(std::string(File) + ": " + key + ": unknown section");
    }
  }
  return bank;
}

}  // namespace engine
