/*
 * Runs a fade overlay with two callers in one scene and checks which of them is told that the
 * screen is covered. Leave asks for the transition, the frames that follow let the overlay cover,
 * and OnCovered counts the answer in the probe.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/fade_caller.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// A caller that records every cover it was handed.
class CallerProbe : public FadeCaller {
 public:
  std::string Id;
  int covered = 0;

  static void Describe(engine::TypeBuilder<CallerProbe>& type) {
    type.Field("Id", &CallerProbe::Id);
  }
  void Leave() { EndTransition(); }

 protected:
  std::string CallerId() const override { return Id; }
  void OnCovered() override { ++covered; }
};

const char* const TwoCallers = R"({ "objects": [
  { "template": "FadeOverlay" },
  { "name": "First", "components": [ { "type": "CallerProbe", "Id": "first" } ] },
  { "name": "Second", "components": [ { "type": "CallerProbe", "Id": "second" } ] } ] })";

class FadeProtocol : public ::testing::Test {
 protected:
  // Order matters: the overlay's files must be in the data folder and CallerProbe registered
  // before LoadScene reads a scene that names both.
  FadeProtocol() {
    const std::filesystem::path real = CONE_RESCUE_SOURCE_DATA_DIR;
    data.Write("animation/Fade.json", ReadAll(real / "animation/Fade.json"));
    data.Write("templates/FadeOverlay.json", ReadAll(real / "templates/FadeOverlay.json"));
    fixture.registry.Add<CallerProbe>("CallerProbe");
    world.LoadScene("Two");
    Run(40);  // past the opening uncover
  }
  static std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame(1.0 / 60);
  }
  CallerProbe& Probe(const char* name) { return *world.Find(name)->GetComponent<CallerProbe>(); }

  // These three are built in this order, each from the one before: the folder gives the fixture
  // its root, and the fixture owns the world.
  TempDataFolder data{{{"scenes/Two.json", TwoCallers}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
};

TEST_F(FadeProtocol, OnlyTheCallerWhoseIdentifierComesBackActs) {
  Probe("First").Leave();
  Run(40);
  EXPECT_EQ(Probe("First").covered, 1);
  EXPECT_EQ(Probe("Second").covered, 0);
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

// Five frames are about 0.08 s, so the second request arrives before the first cover is complete;
// First's count of 0 confirms it.
TEST_F(FadeProtocol, ASecondRequestWhileCoveringReplacesTheFirst) {
  Probe("First").Leave();
  Run(5);
  Probe("Second").Leave();
  Run(40);
  EXPECT_EQ(Probe("First").covered, 0);
  EXPECT_EQ(Probe("Second").covered, 1);
}

// Only First is checked, because the second probe goes away with its object and must not be read
// after Destroy.
TEST_F(FadeProtocol, ADestroyedListenerHearsNothing) {
  CallerProbe& second = Probe("Second");
  Probe("First").Leave();
  world.Destroy(second.GetGameObject());
  Run(40);
  EXPECT_EQ(Probe("First").covered, 1);
}

}  // namespace
