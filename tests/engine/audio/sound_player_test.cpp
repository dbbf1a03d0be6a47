/*
 * Posts named events to a sound player and checks, after each, which calls reached the output and
 * what state four buses are in. The bank is loaded from the source data directory, so the expected
 * tracks and volumes depend on that data and must change with it. The journal is owned by the
 * player but writes into a vector owned by the fixture, and reading that vector through Calls()
 * empties it, so a check sees just the calls since the previous read. Log lines are collected by
 * the recorder world.
 */
#include "engine/audio/sound_player.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// Writes down what the speakers are told.
class OutputJournal : public engine::SoundOutput {
 public:
  // Keeps a reference and not a copy, so the vector must outlive the journal. This is how the
  // fixture can read the calls although the player owns the journal.
  explicit OutputJournal(std::vector<std::string>& calls) : calls(calls) {}
  void PlayEffect(const std::string& effect, const engine::SoundBus& bus) override {
    calls.push_back("effect " + effect + " " + Describe(bus));
  }
  void PlayTrack(const engine::SoundBus& bus) override { calls.push_back("play " + Describe(bus)); }
  void Stop(const engine::SoundBus& bus) override { calls.push_back("stop " + bus.Name); }
  void ApplyVolume(const engine::SoundBus& bus) override {
    calls.push_back("volume " + Describe(bus));
  }

  // Gives bus=track@volume, with "-" for the track when nothing plays. It is public and static
  // because State() uses it on buses read from the player, which keeps calls and states in one
  // format.
  static std::string Describe(const engine::SoundBus& bus) {
    char volume[16];
    // Two significant digits without trailing zeros: 0.800000012 prints as 0.8 and 1 as 1, so
    // rounding in a float does not reach the expected strings.
    std::snprintf(volume, sizeof volume, "%.2g", bus.Volume);
    return bus.Name + "=" + (bus.Playing() ? bus.Track : "-") + "@" + volume;
  }

 private:
  std::vector<std::string>& calls;
};

// The game's own bank, played by the player over a journal instead of speakers.
class SoundPlayerBuses : public ::testing::Test {
 protected:
  SoundPlayerBuses() {
    const engine::DataFolder data(CONE_RESCUE_SOURCE_DATA_DIR);
    player =
        std::make_unique<engine::SoundPlayer>(engine::SoundBank::Load(data, world.log),
                                              std::make_unique<OutputJournal>(calls), world.log);
  }

  // Describes the four buses in a fixed order. A bus the player does not have appears as "none",
  // which fails the comparison with readable text instead of dereferencing null.
  std::string State() const {
    std::string state;
    for (const char* name : {"MainMusic", "MenuMusic", "Ambience", "SFX"}) {
      const engine::SoundBus* bus = player->Bus(name);
      state += (state.empty() ? "" : " ") + (bus ? OutputJournal::Describe(*bus) : "none");
    }
    return state;
  }

  // Joins the calls in order and empties the journal. An empty result means that nothing reached
  // the output since the last read, and a second read in a row gives "".
  std::string Calls() {
    std::string joined;
    for (const std::string& call : calls) joined += (joined.empty() ? "" : "; ") + call;
    calls.clear();
    return joined;
  }

  // Members are initialised in the order declared: world needs the folder's root and amc needs the
  // world, so these three must stay in this order.
  TempDataFolder folder;
  RecorderWorld world{folder.Root()};
  engine::GameObject& amc = world.world->CreateObject("AmbienceAndMusicControl");
  std::vector<std::string> calls;
  // Declared after calls and world, and so destroyed before them. The journal inside it refers to
  // calls, which must still exist while the player goes away.
  std::unique_ptr<engine::SoundPlayer> player;
};

TEST_F(SoundPlayerBuses, VolumeEventsNeverStopAndStopEventsStop) {
  struct Step {
    const char* event;
    const char* calls;
    const char* state;  // MainMusic MenuMusic Ambience SFX, as bus=track@volume
  };
  // One continuous sequence: a step starts from the state left by the one before, so adding,
  // removing or moving a step changes what the later ones must expect. Stopping clears the track
  // but keeps the volume, which is why Ambience stays at 0.8 after Stop_Menu_Music.
  const Step steps[] = {
      {"Play_Menu_Ambience", "play Ambience=MenuAmbience@0.8",
       "MainMusic=-@1 MenuMusic=-@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
      {"Play_Menu_Music", "play MenuMusic=MenuMusic@1",
       "MainMusic=-@1 MenuMusic=MenuMusic@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
      {"Set_MenuMusic_Vol_to_Zero", "volume MenuMusic=MenuMusic@0; volume Ambience=MenuAmbience@0",
       "MainMusic=-@1 MenuMusic=MenuMusic@0 Ambience=MenuAmbience@0 SFX=-@0.5"},
      // The level selection asks for the same music again: it goes on, at the volume it had.
      {"Play_Menu_Music", "",
       "MainMusic=-@1 MenuMusic=MenuMusic@0 Ambience=MenuAmbience@0 SFX=-@0.5"},
      {"Reset_MenuMusic_Volume", "volume MenuMusic=MenuMusic@1; volume Ambience=MenuAmbience@0.8",
       "MainMusic=-@1 MenuMusic=MenuMusic@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
      {"Stop_Menu_Music", "stop MenuMusic; stop Ambience",
       "MainMusic=-@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Play_MainMusic_01", "play MainMusic=LevelMusic@1",
       "MainMusic=LevelMusic@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Set_MainMusic_Vol_to_Zero", "volume MainMusic=LevelMusic@0",
       "MainMusic=LevelMusic@0 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Set_SFXBus_Vol_To_Zero", "volume SFX=-@0",
       "MainMusic=LevelMusic@0 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0"},
      // Effects still start on a silent bus, so that a reset makes the next ones heard.
      {"Play_Click", "effect Click SFX=-@0",
       "MainMusic=LevelMusic@0 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0"},
      {"Reset_SFXBus_Volume", "volume SFX=-@0.5",
       "MainMusic=LevelMusic@0 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Reset_MainMusic_Volume", "volume MainMusic=LevelMusic@1",
       "MainMusic=LevelMusic@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Play_Made_Up_Event", "", "MainMusic=LevelMusic@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      {"Stop_MainMusic", "stop MainMusic", "MainMusic=-@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      // The pause menu's exit and the level's end both stop it.
      {"Stop_MainMusic", "stop MainMusic", "MainMusic=-@1 MenuMusic=-@1 Ambience=-@0.8 SFX=-@0.5"},
      // A level reached while the menu music plays takes the music stream; ambience goes on.
      {"Play_Menu_Ambience", "play Ambience=MenuAmbience@0.8",
       "MainMusic=-@1 MenuMusic=-@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
      {"Play_Menu_Music", "play MenuMusic=MenuMusic@1",
       "MainMusic=-@1 MenuMusic=MenuMusic@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
      {"Play_MainMusic_01", "stop MenuMusic; play MainMusic=LevelMusic@1",
       "MainMusic=LevelMusic@1 MenuMusic=-@1 Ambience=MenuAmbience@0.8 SFX=-@0.5"},
  };
  for (const Step& step : steps) {
    player->Post(step.event, amc);
    EXPECT_EQ(Calls(), step.calls) << step.event;
    EXPECT_EQ(State(), step.state) << step.event;
  }
  // Play_Click is the one step that starts an effect, and it comes while SFX is at 0, so the count
  // of 1 shows that a silent bus still counts its effects.
  EXPECT_EQ(player->Bus("SFX")->EffectsStarted, 1);
  // The message is evaluated only if the check fails, so front() is not reached on an empty list.
  // The made-up event among the steps must therefore not be logged as an error.
  EXPECT_TRUE(world.errors.empty()) << world.errors.front();
}

TEST_F(SoundPlayerBuses, AnUnknownEventIsToldOnceAsInformationAndDoesNothing) {
  // Four posts with two different names must give two lines: repeats of a name stay quiet, but a
  // new unknown name is still told.
  for (int i = 0; i < 3; ++i) player->Post("Play_Nothing", amc);
  player->Post("Play_Something_Else", amc);
  EXPECT_EQ(Calls(), "");
  EXPECT_TRUE(world.errors.empty());
  ASSERT_EQ(world.infos.size(), 2u);
  EXPECT_EQ(world.infos[0], "audio/bank.json: no sound for \"Play_Nothing\"");
}

}  // namespace
