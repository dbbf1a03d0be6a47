/*
 * Runs the StartUp component in small scenes and checks what it leaves in the preferences and in
 * the navigation state. The scenes differ in the delete flag and in whether a NavigationControl is
 * present. Preferences belong to the world, so they carry over from one scene run to the next
 * within a test.
 */
#include <gtest/gtest.h>

#include "game/flow/navigation_control.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

std::string StartUpScene(bool deleteAllSavedData) {
  return R"({ "objects": [
    { "name": "Navigation", "components": [ { "type": "NavigationControl" } ] },
    { "name": "StartUp", "components": [ { "type": "StartUp", "DeleteAllSavedData": )" +
         std::string(deleteAllSavedData ? "true" : "false") + R"( } ] } ] })";
}

class StartUp : public ::testing::Test {
 protected:
  TempDataFolder data{
      {{"scenes/Keep.json", StartUpScene(false)}, {"scenes/Wipe.json", StartUpScene(true)}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  engine::Preferences& preferences = world.GetPreferences();

  void Run(const char* scene) {
    world.LoadScene(scene);
    world.Frame(0.02);
  }
};

TEST_F(StartUp, FirstRunFillsTheDefaultsAndSetsTheMainMenuState) {
  Run("Keep");
  // The 29 values are ten level flags, ten level counts and nine single keys. The sound switches
  // are not among them.
  EXPECT_EQ(preferences.Values().size(), 29u);
  EXPECT_EQ(preferences.GetInt("demoActive"), -1);
  EXPECT_EQ(Singletons::NavigationControl::Instance()->State,
            Singletons::NavigationStates::MainMenu);
}

TEST_F(StartUp, KeepsProgressUnlessToldToDeleteIt) {
  // Written before any scene runs, so the start-up fill meets existing progress.
  preferences.SetInt("cookieCount", 120);
  preferences.SetInt("music", 0);
  Run("Keep");
  EXPECT_EQ(preferences.GetInt("cookieCount"), 120);
  EXPECT_TRUE(preferences.HasKey("music"));

  Run("Wipe");
  // Deleting comes before the fill: 120 cookies fall back to the default 0, all 29 defaults are
  // there again, and the music key, which has no default, stays absent.
  EXPECT_EQ(preferences.GetInt("cookieCount"), 0);
  EXPECT_EQ(preferences.Values().size(), 29u);
  for (const char* key : {"music", "sfx", "menuMusic"})
    EXPECT_FALSE(preferences.HasKey(key)) << key;
}

TEST_F(StartUp, WithoutNavigationControlLogsAnErrorAndGoesOn) {
  // The folder can still take a new scene here, because a scene is read when it is loaded. This
  // one also leaves out the delete flag.
  data.Write(
      "scenes/Alone.json",
      R"({ "objects": [ { "name": "StartUp", "components": [ { "type": "StartUp" } ] } ] })");
  Run("Alone");
  // The defaults are complete despite the error, so the lack of a navigation object does not cut
  // the fill short.
  EXPECT_EQ(preferences.Values().size(), 29u);
  EXPECT_EQ(fixture.errors.size(), 1u);
}

}  // namespace
