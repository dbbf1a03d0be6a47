/*
 * Drives the main menu with scripted clicks and checks what it shows, plays, stores and loads. The
 * stored demoActive value decides which buttons are offered, so most tests preset it or rely on
 * its default. Sounds are compared as event@object strings; entering the menu posts three of them,
 * which several tests take off the front before looking at what a click added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/scenario.hpp"

namespace {

using Sounds = std::vector<std::string>;

// Needs the complete event@object string, so the same event on another object does not count.
bool Has(const Sounds& sounds, const std::string& sound) {
  return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

const std::vector<std::string> MenuObjects = {"BtnPlay", "BtnCooler", "BtnEnergia", "TextCookies",
                                              "TextIceCreamCount"};

// Only 0 counts as won; both -1, the value of a fresh store, and 1 mean that the demo is still to
// be played.
struct DemoStateCase {
  int demoActive;
  bool won;
};

class MainMenuByDemoState : public ::testing::TestWithParam<DemoStateCase> {};

TEST_P(MainMenuByDemoState, OffersTheDemoUntilItIsWonAndTheRestAfterwards) {
  const DemoStateCase c = GetParam();
  const Scenario::Result run = Scenario{"MainMenu",
                                        {{"demoActive", c.demoActive}, {"cookieCount", 120}},
                                        "30 click BtnCooler\n",
                                        60,
                                        MenuObjects}
                                   .Run();
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
  // Frame 5 is before the click at 30, so these flags show the menu as it was entered.
  EXPECT_EQ(run.ActiveAt("BtnPlay", 5), !c.won);
  // This button is visible in either state, which is why its reaction to a click is checked
  // separately through the sound.
  EXPECT_EQ(run.ActiveAt("BtnCooler", 5), true);
  EXPECT_EQ(run.ActiveAt("BtnEnergia", 5), c.won);
  EXPECT_EQ(run.ActiveAt("TextCookies", 5), c.won);
  EXPECT_EQ(run.ActiveAt("TextIceCreamCount", 5), true);
  EXPECT_EQ(run.Logged("Estoy evaliando el botón DEMO"), c.won);
  // The level world reacts only once the demo is won.
  EXPECT_EQ(Has(run.Sounds(), "Play_Click@BtnCooler"), c.won);
  const Sounds sounds = run.Sounds();
  // The limit keeps the end iterator within the list if fewer than three sounds were posted; the
  // comparison then fails normally.
  const Sounds entry(sounds.begin(), sounds.begin() + std::min<std::size_t>(3, sounds.size()));
  EXPECT_EQ(entry, (Sounds{"Play_Menu_Ambience@AmbienceAndMusicControl",
                           "Play_Menu_Music@AmbienceAndMusicControl",
                           "Reset_MenuMusic_Volume@AmbienceAndMusicControl"}));
}

INSTANTIATE_TEST_SUITE_P(DemoStates, MainMenuByDemoState,
                         ::testing::Values(DemoStateCase{-1, false}, DemoStateCase{1, false},
                                           DemoStateCase{0, true}),
                         [](const ::testing::TestParamInfo<DemoStateCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the sign is spelled out: -1 gives NotWonDemoMinus1 and 0
                           // gives WonDemo0.
                           return std::string(info.param.won ? "Won" : "NotWon") + "Demo" +
                                  (info.param.demoActive < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(info.param.demoActive));
                         });

struct LeaveCase {
  const char* button;
  const char* scene;
  Sounds sounds;  // posted by the press, in order
};

class MainMenuLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(MainMenuLeaving, EachButtonLoadsItsSceneBehindTheFade) {
  const LeaveCase c = GetParam();
  // The demo has to be won (0), or BtnEnergia would be hidden and BtnCooler would not react.
  const Scenario::Result run =
      Scenario{"MainMenu", {{"demoActive", 0}}, std::string("30 click ") + c.button + "\n", 80}
          .Run();
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu", c.scene}));
  Sounds sounds = run.Sounds();
  sounds.erase(sounds.begin(), sounds.begin() + 3);  // the menu's entry
  // Only as many sounds as expected are compared, because the scene loaded next may add its own.
  const Sounds pressed(sounds.begin(), sounds.begin() + std::min(sounds.size(), c.sounds.size()));
  EXPECT_EQ(pressed, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuLeaving,
    ::testing::Values(LeaveCase{"BtnCooler", "VainillaWorldMenu", {"Play_Click@BtnCooler"}},
                      LeaveCase{"BtnEnergia", "MiniGamesMenu", {"Play_Click@BtnEnergia"}}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.button); });

TEST(MainMenuScenario, DemoButtonStopsTheMenuMusicAndStaysUsableWhileTheDemoIsMissing) {
  // The default demoActive leaves BtnPlay on offer. The second click comes 50 frames after the
  // first, once the failed load is over.
  const Scenario::Result run =
      Scenario{"MainMenu", {}, "30 click BtnPlay\n80 click BtnPlay\n", 120}.Run();
  const Sounds sounds = run.Sounds();
  EXPECT_TRUE(Has(sounds, "Stop_Menu_Music@AmbienceAndMusicControl"));
  EXPECT_TRUE(Has(sounds, "Play_Click_Play@BtnPlay"));
  // No "Demo" scene yet: one error line per attempt, and the menu goes on.
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MainMenu"}));
  // The second error proves that the button worked again after the first attempt.
  EXPECT_EQ(run.Errors().size(), 2u) << ::testing::PrintToString(run.Errors());
}

TEST(MainMenuScenario, RadioTogglesTheMenuMusicVolumeAndIsStored) {
  const Scenario::Result run =
      Scenario{"MainMenu", {}, "30 click BtnRadio\n40 click BtnRadio\n", 50}.Run();
  Sounds sounds = run.Sounds();
  sounds.erase(sounds.begin(), sounds.begin() + 3);
  // With the entry sounds removed the match is exact: the first click mutes, the second restores,
  // and the radio posts no click sound of its own.
  EXPECT_EQ(sounds, (Sounds{"Set_MenuMusic_Vol_to_Zero@AmbienceAndMusicControl",
                            "Reset_MenuMusic_Volume@AmbienceAndMusicControl"}));
  EXPECT_EQ(run.stored.at("menuMusic"), 1);
}

TEST(MainMenuScenario, ConfigurationSwitchesAndTheAboutPanel) {
  // The music switch is pressed once and the effects switch twice. Both start out on, so music
  // ends at 0 and effects return to 1.
  const Scenario::Result run = Scenario{
      "MainMenu",
      {},
      "30 click BtnConfig\n"
      "40 click SwitchMusic\n"
      "50 click SwitchSFX\n"
      "60 click SwitchSFX\n"
      "70 click BtnOrvane\n"
      "80 click BtnAboutUsClose\n",
      100,
      {"ConfigPanel",
       "PanelAboutUs"}}.Run();
  EXPECT_TRUE(run.Logged("Cambiando musica False"));
  EXPECT_TRUE(run.Logged("Cambiando SFX False"));
  EXPECT_TRUE(run.Logged("Cambiando SFX True"));
  EXPECT_EQ(run.stored.at("music"), 0);
  EXPECT_EQ(run.stored.at("sfx"), 1);
  const Sounds sounds = run.Sounds();
  EXPECT_TRUE(Has(sounds, "Play_Click@BtnConfig"));
  EXPECT_TRUE(Has(sounds, "Play_logo_OrvaneStudio@BtnOrvane"));
  EXPECT_TRUE(Has(sounds, "Play_Click_Back@BtnAboutUsClose"));
  // Frame 75 lies between opening the panel at 70 and closing it at 80; frame 85 comes after both.
  EXPECT_EQ(run.ActiveAt("PanelAboutUs", 75), true);
  EXPECT_EQ(run.ActiveAt("PanelAboutUs", 85), false);
  EXPECT_EQ(run.ActiveAt("ConfigPanel", 85), true);  // closing About leaves the panel open
}

TEST(MainMenuScenario, DepositPanelOpensAndClosesWithItsOwnButton) {
  const Scenario::Result run = Scenario{
      "MainMenu",
      {{"countVanillaWorldNivel3", 7}},
      "30 click BtnDeposito\n50 click BtnDepositoClose\n",
      70,
      {"DepositPanel"}}.Run();
  // Each sample is taken ten frames after its click, once the panel has changed.
  EXPECT_EQ(run.ActiveAt("DepositPanel", 40), true);
  EXPECT_EQ(run.ActiveAt("DepositPanel", 60), false);
  EXPECT_TRUE(Has(run.Sounds(), "Play_Click_Back@BtnDepositoClose"));
}

}  // namespace
