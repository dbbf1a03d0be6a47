/*
 * Loads sound banks from JSON and checks what they contain, which error is logged and what is left
 * out. Read applies a small merge patch to one valid bank and passes the result to the engine,
 * while the fixture collects error lines and provides a temporary data folder. The big table pairs
 * a patch with the start of its first error and with whether event "E" survives. The last test
 * goes through Load instead, to cover an absent file and an unparsable one.
 */
#include "engine/audio/sound_bank.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_data_folder.hpp"

namespace {

// A bank with one of everything; each case changes it with a JSON merge patch.
const char* const BaseBank = R"({
  "buses": {"SFX": {"output": "effects"}, "Music": {"output": "stream", "volume": 0.5}},
  "effects": {"Beep": {"voices": [{"wave": "square", "from": 880, "length": 0.1}]}},
  "tracks": {"Song": {"file": "music/song.mid"}},
  "events": {"E": {"play": "Beep"}, "Play_Song": {"music": "Song", "bus": "Music"}}
})";

class SoundBankLoad : public ::testing::Test {
 protected:
  SoundBankLoad() {
    // Only errors are collected. The sink writes into this fixture, whose members are already
    // constructed when the constructor body runs.
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }

  // Under merge-patch rules objects are merged key by key, null removes a key, and an array
  // replaces the old one whole. So {"play": null, "music": "Song"} turns "E" into a music event,
  // and a new "voices" list does not keep the old voice's wave or length.
  engine::SoundBank Read(const std::string& patch) {
    nlohmann::json document = nlohmann::json::parse(BaseBank);
    document.merge_patch(nlohmann::json::parse(patch));
    return engine::SoundBank::Read(document, engine::DataFolder(folder.Root()), log);
  }

  // The track's file has to exist, because the bank reports a track whose file it cannot find;
  // four bytes are enough here.
  TempDataFolder folder{{{"audio/music/song.mid", "MThd"}}};
  engine::Logger log;
  std::vector<std::string> errors;
};

// The empty patch leaves the base bank as it is, so this also shows that the table's errors come
// from its patches.
TEST_F(SoundBankLoad, AGoodBankHasItsBusesEffectsTracksAndEvents) {
  const engine::SoundBank bank = Read("{}");
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_NE(bank.FindBus("Music"), nullptr);
  EXPECT_EQ(bank.FindBus("Music")->Output, engine::BusOutput::Stream);
  EXPECT_FLOAT_EQ(bank.FindBus("Music")->Volume, 0.5f);
  EXPECT_FLOAT_EQ(bank.FindBus("SFX")->NormalVolume, 1);
  EXPECT_EQ(bank.FindBus("Nope"), nullptr);
  EXPECT_EQ(bank.Tracks.at("Song").File, folder.Path("audio/music/song.mid"));
  // A voice without "to" keeps its pitch; an effect without "bus" goes to the effects bus.
  EXPECT_FLOAT_EQ(bank.Effects.at("Beep").Voices.at(0).To, 880);
  ASSERT_EQ(bank.Events.at("E").size(), 1u);
  EXPECT_EQ(bank.Events.at("E")[0].Bus, "SFX");
}

TEST_F(SoundBankLoad, BrokenEntriesAreToldByFileAndFieldAndLeftOut) {
  struct Case {
    const char* patch;
    const char* error;  // the start of the one error line expected
    // "E" plays "Beep" through "SFX", so it falls with either of them, while a fault in "Music" or
    // "Song" leaves it alone. In a list of actions only the bad one is dropped: [{"mute": "SFX"},
    // 7] reports E[1] and keeps the event.
    bool eventKept;     // whether "E" survives
  };
  const Case cases[] = {
      {R"({"buses": {"SFX": {"output": "speaker"}}})",
       "audio/bank.json: buses.SFX.output: expected effects, stream or loop", false},
      {R"({"buses": {"Music": {"volume": 2}}})", "audio/bank.json: buses.Music.volume:", true},
      {R"({"effects": {"Beep": {"voices": [{"wave": "kazoo"}]}}})",
       "audio/bank.json: effects.Beep.voices[0].wave: expected sine", false},
      {R"({"effects": {"Beep": {"voices": [{"length": 1e9}]}}})",
       "audio/bank.json: effects.Beep.voices[0].length: expected a number from 0 to 10", false},
      {R"({"effects": {"Beep": {"voices": [{"from": -5}]}}})",
       "audio/bank.json: effects.Beep.voices[0].from:", false},
      {R"({"effects": {"Beep": {"voices": [{"seed": -1}]}}})",
       "audio/bank.json: effects.Beep.voices[0].seed:", false},
      {R"({"effects": {"Beep": {"voices": [{"pitch": 3}]}}})",
       "audio/bank.json: effects.Beep.voices[0].pitch: unknown field", false},
      {R"({"effects": {"Beep": {"voices": null, "voice": []}}})",
       "audio/bank.json: effects.Beep: expected", false},
      {R"({"tracks": {"Song": {"file": "../../secret.mid"}}})",
       "audio/bank.json: tracks.Song.file: expected a path inside the audio folder", true},
      {R"({"tracks": {"Song": {"file": "/etc/passwd"}}})",
       "audio/bank.json: tracks.Song.file: expected a path inside the audio folder", true},
      {R"({"tracks": {"Song": {"file": "music/gone.mid"}}})",
       "audio/bank.json: tracks.Song.file: cannot find", true},
      {R"({"tracks": {"Song": {"seconds": 0}}})", "audio/bank.json: tracks.Song.seconds:", true},
      {R"({"events": {"E": {"play": null, "blast": "Beep"}}})",
       "audio/bank.json: events.E.blast: expected one of", false},
      {R"({"events": {"E": {"play": "Beep", "stop": "SFX"}}})",
       "audio/bank.json: events.E.stop:", false},
      {R"({"events": {"E": {"play": null, "bus": "SFX"}}})",
       "audio/bank.json: events.E: expected one of", false},
      {R"({"events": {"E": {"play": "Boop"}}})", "audio/bank.json: events.E.play: no effect",
       false},
      {R"({"events": {"E": {"play": "Beep", "bus": "Music"}}})",
       "audio/bank.json: events.E.bus: \"Music\" does not play effects", false},
      {R"({"events": {"E": {"play": null, "music": "Song", "bus": "SFX"}}})",
       "audio/bank.json: events.E.bus: \"SFX\" does not play music", false},
      {R"({"events": {"E": {"play": null, "music": "Song"}}})",
       "audio/bank.json: events.E.bus: no bus", false},
      {R"({"events": {"E": {"play": null, "mute": "Radio"}}})",
       "audio/bank.json: events.E.bus: no bus", false},
      {R"({"events": {"E": [{"mute": "SFX"}, 7]}})", "audio/bank.json: events.E[1]: expected",
       true},
      {R"({"speakers": {}})", "audio/bank.json: speakers: unknown section", true},
      {R"({"events": []})", "audio/bank.json: events: expected an object", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch);
    // The cases share the fixture, so lines from the case before have to go first.
    errors.clear();
    const engine::SoundBank bank = Read(c.patch);
    ASSERT_FALSE(errors.empty());
    // rfind from position 0 matches only at the very start. Just the first line is compared, so
    // lines that follow from the same fault, such as an event losing its effect, do not matter.
    EXPECT_EQ(errors.front().rfind(c.error, 0), 0u) << errors.front();
    EXPECT_EQ(bank.Events.contains("E"), c.eventKept);
  }
}

// A data folder without sound (a test's, say) is silent without complaint; a broken bank is an
// error.
TEST_F(SoundBankLoad, AMissingOrUnreadableFileIsAnEmptyBank) {
  // Used for both loads: the first finds no bank.json, and the second reads the file written in
  // between, so the loader has to look at the folder each time.
  const engine::DataFolder data(folder.Root());
  EXPECT_TRUE(engine::SoundBank::Load(data, log).Events.empty());
  EXPECT_TRUE(errors.empty());
  folder.Write("audio/bank.json", "{ not json");
  EXPECT_TRUE(engine::SoundBank::Load(data, log).Events.empty());
  // The first load added nothing, so the one line belongs to the broken file, and the bank is
  // still returned, only empty.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("audio/bank.json: bad JSON", 0), 0u);
}

}  // namespace
