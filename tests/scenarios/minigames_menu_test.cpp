/*
 * Runs the minigame menu through buying, watching or skipping a video, starting a minigame and
 * leaving. Each test presets cookies where they matter, clicks through a script and compares the
 * sounds after a chosen click, the stored values and the state of BuyPanel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scenario.hpp"

namespace {

using Sounds = std::vector<std::string>;

// Searches for the first marker. A missing marker gives an empty list, so a test that expects
// sounds after it fails instead of reading past the end.
Sounds After(const Sounds& sounds, const std::string& marker) {
  const auto it = std::find(sounds.begin(), sounds.end(), marker);
  return it == sounds.end() ? Sounds{} : Sounds(it + 1, sounds.end());
}

TEST(MinigamesScenario, BuyingWithCookiesNeedsTheWholePrice) {
  struct Case {
    int cookies;
    bool bought;
  };
  // The price is 500: one cookie less is refused, and exactly 500 buys and leaves 0.
  for (const Case c : {Case{499, false}, Case{500, true}}) {
    SCOPED_TRACE(c.cookies);
    const Scenario::Result run = Scenario{
        "MiniGamesMenu",
        {{"cookieCount", c.cookies}},
        "30 click MinigameButton1001\n40 click BtnBuy\n",
        60,
        {"BuyPanel"}}.Run();
    EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
    const Sounds afterBuy = After(run.Sounds(), "Play_Click@MinigameButton1001");
    if (c.bought) {
      EXPECT_EQ(afterBuy, (Sounds{"Play_Pinata_break@BuyPanel", "Play_Click_Back@BuyPanel"}));
      EXPECT_EQ(run.stored.at("cookieCount"), 0);
      EXPECT_EQ(run.stored.at("miniGame02"), 1);
      EXPECT_EQ(run.ActiveAt("BuyPanel", 50), false);
    } else {
      // A refusal still posts the back sound, but the piñata sound is absent and the panel stays
      // open.
      EXPECT_EQ(afterBuy, (Sounds{"Play_Click_Back@BuyPanel"}));
      EXPECT_EQ(run.stored.at("cookieCount"), 499);
      EXPECT_EQ(run.stored.at("miniGame02"), 0);
      EXPECT_EQ(run.ActiveAt("BuyPanel", 50), true);
    }
  }
}

TEST(MinigamesScenario, AWatchedVideoUnlocksWithoutTouchingTheCookies) {
  // The 100 cookies would not pay a price of 500, and they are still there after the unlock, so
  // the video alone paid for it.
  const Scenario::Result run = Scenario{
      "MiniGamesMenu",
      {{"cookieCount", 100}},
      "110 click MinigameButton1002\n120 click BtnBuy\n",
      480,
      {"BuyPanel"}}.Run();
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());
  EXPECT_EQ(run.stored.at("miniGame03"), 1);
  EXPECT_EQ(run.stored.at("cookieCount"), 100);
  EXPECT_EQ(After(run.Sounds(), "Play_Click@MinigameButton1002"),
            (Sounds{"Play_Pinata_break@BuyPanel", "Play_Click_Back@BuyPanel"}));
  // Frame 200 is 80 frames after the click on BtnBuy.
  EXPECT_EQ(run.ActiveAt("BuyPanel", 200), true);  // open while the video plays
  EXPECT_EQ(run.ActiveAt("BuyPanel", 470), false);
}

TEST(MinigamesScenario, SkippingTheVideoOnlyClosesThePanel) {
  // Escape at frame 180 interrupts the video that started after the click at 120. By frame 210 the
  // panel is closed, with miniGame03 still 0 and no piñata sound.
  const Scenario::Result run = Scenario{
      "MiniGamesMenu",
      {},
      "110 click MinigameButton1002\n120 click BtnBuy\n"
      "180 press Escape\n182 release Escape\n",
      220,
      {"BuyPanel"}}.Run();
  EXPECT_EQ(run.stored.at("miniGame03"), 0);
  EXPECT_EQ(After(run.Sounds(), "Play_Click@MinigameButton1002"),
            (Sounds{"Play_Click_Back@BuyPanel"}));
  EXPECT_EQ(run.ActiveAt("BuyPanel", 210), false);
}

TEST(MinigamesScenario, AnUnlockedMinigameStartsBehindTheFade) {
  // No preset is needed, since the first minigame is unlocked by default.
  const Scenario::Result run =
      Scenario{"MiniGamesMenu", {}, "30 click MinigameButton1000\n", 60}.Run();
  const Sounds sounds = run.Sounds();
  EXPECT_EQ(After(sounds, "Play_Click@MinigameButton1000"),
            (Sounds{"Stop_Menu_Music@AmbienceAndMusicControl"}));
  // "MiniGame01" comes later: the load is refused with one error line and the menu goes on.
  EXPECT_EQ(run.Errors().size(), 1u) << ::testing::PrintToString(run.Errors());
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MiniGamesMenu"}));
}

TEST(MinigamesScenario, BackToMainMenu) {
  const Scenario::Result run = Scenario{"MiniGamesMenu", {}, "30 click BackToMainMenu\n", 60}.Run();
  ASSERT_FALSE(run.Sounds().empty());
  // This is the first sound of the whole run, so the menu stays silent until the click at frame
  // 30.
  EXPECT_EQ(run.Sounds().front(), "Play_Click_Back@BackToMainMenu");
  EXPECT_EQ(run.Scenes(), (std::vector<std::string>{"MiniGamesMenu", "MainMenu"}));
}

}  // namespace
