/*
 * Follows a fresh start from the logo screens to the main menu in a single run of 300 frames. One
 * script click does the navigation; afterwards the recorded sounds, active flags, scenes and
 * stored values are compared with the expected course.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scenario.hpp"

namespace {

using Sounds = std::vector<std::string>;

long Count(const Sounds& sounds, const std::string& sound) {
  return std::count(sounds.begin(), sounds.end(), sound);
}

// A fresh installation from the first scene to the main menu.
TEST(LogosScenario, ShowsTheScreensLastChildFirstThenThePlayButtonLeadsToTheMainMenu) {
  const Scenario::Result run = Scenario{
      "LogosMenu",
      {},
      "250 click ALogoBtnPlay\n",
      300,
      {"StudioScreen", "TitleScreen",
       "PlayScreen"}}.Run();
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());

  // The jingle once, on the first frame at or after half a second.
  const Sounds sounds = run.Sounds();
  EXPECT_EQ(Count(sounds, "Play_logo_OrvaneStudio@OrvaneSound"), 1);
  for (const auto& line : run.Lines("sound")) {
    if (line["event"] == "Play_logo_OrvaneStudio") {
      EXPECT_GE(line["time"].get<double>(), 0.5);
      // The upper bound is one frame of 1/60 s after the half second, with a little room for
      // rounding.
      EXPECT_LT(line["time"].get<double>(), 0.5 + 1.0 / 60 + 1e-6);
    }
  }
  // Each screen in turn, swapped behind the cover.
  const std::vector<std::tuple<long, bool, bool, bool>> shown = {
      {10, true, false, false}, {120, false, true, false}, {240, false, false, true}};
  // The samples at frames 10, 120 and 240 all come before the click at 250, so they show the
  // screens advancing without input.
  for (const auto& [frame, studio, title, play] : shown) {
    EXPECT_EQ(run.ActiveAt("StudioScreen", frame), studio) << frame;
    EXPECT_EQ(run.ActiveAt("TitleScreen", frame), title) << frame;
    EXPECT_EQ(run.ActiveAt("PlayScreen", frame), play) << frame;
  }

  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"LogosMenu", "MainMenu"}));
  const auto click = std::find(sounds.begin(), sounds.end(), "Play_Click@AmbienceAndMusicControl");
  // Without a click sound, click + 1 below would step past the end of the list.
  ASSERT_NE(click, sounds.end());
  const Sounds afterClick(click + 1, sounds.end());
  // An exact match, so the main menu posts these three in this order and nothing else follows.
  EXPECT_EQ(afterClick, (Sounds{"Play_Menu_Ambience@AmbienceAndMusicControl",
                                "Play_Menu_Music@AmbienceAndMusicControl",
                                "Reset_MenuMusic_Volume@AmbienceAndMusicControl"}));
  EXPECT_EQ(run.stored.at("menuMusic"), 1);
}

}  // namespace
