/*
 * Checks which sound events a level's music posts when it starts, when a switch changes and when
 * the level is left. The fixture records posted event names in order, loads a level holding the
 * music objects and runs one frame; the tests then compare that list, clearing it between steps.
 */
#include "game/audio/music.hpp"

#include <gtest/gtest.h>

#include "game/menus/configuration/switch_music.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

const char* const LevelScene = R"({ "objects": [
  { "name": "AMC", "components": [ { "type": "AmbienceAndMusicControl" } ] },
  { "name": "Music", "tag": "MusicController", "components": [ { "type": "Music" } ] },
  { "name": "SwitchMusic", "components": [ { "type": "SwitchMusic" } ] } ] })";

class LevelMusic : public ::testing::Test {
 protected:
  LevelMusic() {
    // Hooked up before the scene loads, otherwise events posted while the level starts could be
    // missed.
    world.GetSound().OnPost = [this](const std::string& event, const engine::GameObject&) {
      posted.push_back(event);
    };
    world.LoadScene("Level");
    world.Frame(0.02);
  }

  // Before the world: its teardown still posts (the music stops when its level goes).
  std::vector<std::string> posted;
  TempDataFolder data{
      {{"scenes/Level.json", LevelScene}, {"scenes/Empty.json", R"({ "objects": [] })"}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
};

TEST_F(LevelMusic, StartsTheMusicAndAppliesBothSwitches) {
  EXPECT_EQ(posted, (std::vector<std::string>{"Play_MainMusic_01", "Reset_MainMusic_Volume",
                                              "Reset_SFXBus_Volume"}));
}

TEST_F(LevelMusic, FollowsTheSwitchesAndStopsWhenTheLevelIsLeft) {
  posted.clear();
  // One toggle mutes the music, yet the effects volume is posted again as well: a change reapplies
  // both switches.
  world.Find("SwitchMusic")->GetComponent<Configuration::SwitchMusic>()->ChangeMainMusicState();
  EXPECT_EQ(posted, (std::vector<std::string>{"Set_MainMusic_Vol_to_Zero", "Reset_SFXBus_Volume"}));
  posted.clear();
  world.LoadScene("Empty");
  world.Frame(0.02);
  EXPECT_EQ(posted, (std::vector<std::string>{"Stop_MainMusic"}));
  // Gone with its level: a later toggle reaches no music.
  posted.clear();
  // The event is static and outlives the level, so a music handler left registered would still
  // post here.
  Configuration::SwitchMusic::OnChangeMusic.Raise();
  EXPECT_TRUE(posted.empty());
}

}  // namespace
