/*
 * Plays short input scripts in the level selection menu and judges them by the sounds, loaded
 * scenes, errors and stored values of the run. The tests cover a locked level, two unlocked levels
 * whose scenes cannot be loaded, and the way back to the main menu.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scenario.hpp"

namespace {

using Sounds = std::vector<std::string>;

// A sound reads event@object, so a match also requires the right object to have posted it.
bool Has(const Sounds& sounds, const std::string& sound) {
  return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

TEST(LevelSelectionScenario, LockedLevelsDoNotReact) {
  // No preferences are given, so level 1 is still locked and the stored level keeps its default of
  // 1.
  const Scenario::Result run = Scenario{"VainillaWorldMenu", {}, "30 click BtnLevel1\n", 60}.Run();
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
  EXPECT_FALSE(Has(run.Sounds(), "Play_Click_Play@BtnLevel1"));
  EXPECT_EQ(run.stored.at("vanillaWorldActualLevel"), 1);
}

TEST(LevelSelectionScenario, AnUnlockedLevelStoresItselfAndTheMenuRecoversWhenItsSceneIsMissing) {
  const Scenario::Result run = Scenario{"VainillaWorldMenu",
                                        {{"vanillaWorldNivel1", 1}, {"vanillaWorldNivel2", 1}},
                                        "30 click BtnLevel2\n90 click BtnLevel1\n",
                                        130}
                                   .Run();
  const Sounds sounds = run.Sounds();
  EXPECT_TRUE(Has(sounds, "Stop_Menu_Music@AmbienceAndMusicControl"));
  EXPECT_TRUE(Has(sounds, "Play_Click_Play@BtnLevel2"));
  // "Nivel2" does not exist yet: one error line, the stored level is 2, the buttons work again.
  EXPECT_EQ(run.stored.at("vanillaWorldActualLevel"), 1);  // the second press stored 1
  EXPECT_TRUE(Has(sounds, "Play_Click_Play@BtnLevel1"));
  // One error for each of the two clicks, so the second press really tried to load as well.
  EXPECT_EQ(run.Errors().size(), 2u) << ::testing::PrintToString(run.Errors());
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"VainillaWorldMenu"}));
}

TEST(LevelSelectionScenario, BackButtonReturnsToTheMainMenu) {
  const Scenario::Result run = Scenario{"VainillaWorldMenu", {}, "30 click BtnBack\n", 60}.Run();
  EXPECT_TRUE(Has(run.Sounds(), "Play_Click_Back@BtnBack"));
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"VainillaWorldMenu", "MainMenu"}));
}

}  // namespace
