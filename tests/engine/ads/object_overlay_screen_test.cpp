/*
 * Tests the video overlay end to end: the advertising service runs as a system of a real world and
 * is given no screen, so the video has to reach the display through the world's RenderSystem. The
 * service reads its time from now, which the tests move by hand, while world.Frame runs the
 * systems. One test follows a video to its end, the other has no RenderSystem.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ads/test_mode_advertising.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"
#include "tests/support/recording_renderer.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

struct Quiet final : engine::AdvertisingListener {
  void OnReady(const std::string&) override {}
  void OnStarted(const std::string&) override {}
  void OnFinished(const std::string&, engine::VideoResult result) override {
    results.push_back(result);
  }
  void OnError(const std::string&) override {}
  std::vector<engine::VideoResult> results;
};

// The service's own screen: the world's drawing pass.
class OverlayOnScreen : public ::testing::Test {
 protected:
  // The service is declared after the world and so destroyed first; it must leave the world's
  // systems before that.
  ~OverlayOnScreen() override { world.RemoveSystem(ads); }

  TempDataFolder data{{{"project.json", "{}"}}};
  engine::ComponentRegistry registry;
  engine::Logger log;
  engine::World world{registry, engine::DataFolder(data.Root()), log};
  double now = 0;
  engine::TestModeAdvertising ads{world, {"rewardedVideo"}, [this] { return now; }};
  std::shared_ptr<Quiet> listener = std::make_shared<Quiet>();

  void ShowVideo() {
    world.AddSystem(ads);
    ads.AddListener(listener);
    ads.Initialize("1234567", true);
    // One second after Initialize the placement is ready, so the frame at 1 must run before Show.
    now = 1;
    world.Frame(0.02);
    ads.Show("rewardedVideo");
    world.Frame(0.02);
  }
};

TEST_F(OverlayOnScreen, TheVideoIsDrawnOnTopByTheDrawingPassUntilItEnds) {
  engine::RenderSystem render(world);
  world.AddSystem(render);
  ShowVideo();
  ASSERT_TRUE(ads.IsShowing());

  RecordingRenderer renderer;
  render.Draw(renderer);
  const auto texts = renderer.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Saltar"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());

  // The video began at 1, so its five seconds are over at 6.
  now = 6;
  world.Frame(0.02);
  world.Frame(0.02);
  renderer.calls.clear();
  render.Draw(renderer);
  EXPECT_TRUE(renderer.Texts().empty());
  EXPECT_EQ(world.FindIncludingInactive("Overlays"), nullptr);
  EXPECT_EQ(listener->results, (std::vector{engine::VideoResult::Finished}));
  world.RemoveSystem(render);
}

TEST_F(OverlayOnScreen, AWorldWithoutADrawingPassHasNoPlaceForTheVideo) {
  ShowVideo();
  world.Frame(0.02);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_EQ(listener->results, (std::vector{engine::VideoResult::Failed}));
}

}  // namespace
