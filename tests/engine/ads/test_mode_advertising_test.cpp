/*
 * Tests the advertising service in test mode against a real world, a fake screen and a clock the
 * tests set. A test initialises the service, moves the clock with a frame, then compares the
 * callbacks its listener wrote down as strings. What Show causes is reported during a frame and
 * not inside the call, so FrameAt has to come between Show and the expectation. Take empties the
 * log, so the next look at it covers just what came since.
 */
#include "engine/ads/test_mode_advertising.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/overlay_screen.hpp"
#include "engine/core/world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

using engine::TestModeAdvertising;
using engine::VideoResult;
using Heard = std::vector<std::string>;

class Listener final : public engine::AdvertisingListener {
 public:
  void OnReady(const std::string& placement) override { heard.push_back("ready " + placement); }
  void OnStarted(const std::string& placement) override { heard.push_back("started " + placement); }
  void OnFinished(const std::string& placement, VideoResult result) override {
    // Indexed by the enum's numeric value, so the order here must be that of VideoResult.
    static const char* const names[] = {"Failed", "Skipped", "Finished"};
    heard.push_back("finished " + placement + " " + names[static_cast<int>(result)]);
  }
  void OnError(const std::string&) override { heard.push_back("error"); }

  Heard Take() { return std::exchange(heard, {}); }
  Heard heard;
};

class Screen final : public engine::OverlayScreen {
 public:
  bool Add(engine::ScreenDrawable& drawable) override {
    if (!accepts) return false;
    shown.push_back(&drawable);
    return true;
  }
  void Remove(engine::ScreenDrawable& drawable) override { std::erase(shown, &drawable); }

  bool accepts = true;
  std::vector<engine::ScreenDrawable*> shown;
};

// A world with the service as a system, one listener and a screen, on a clock the test sets.
struct AdsRig {
  AdsRig() {
    world.AddSystem(ads);
    ads.AddListener(listener);
    ads.SetScreen(&screen);
  }
  // Runs before the members are destroyed, so the world lets go of the service while both still
  // exist.
  ~AdsRig() { world.RemoveSystem(ads); }

  // One frame at the given clock reading.
  void FrameAt(double seconds) {
    now = seconds;
    world.Frame(1.0 / 60);
  }
  // Drops the ready callback as well, so a test goes on with an empty log. With a delay of one
  // second, ReadyAt(0) leaves the clock at 1.
  void ReadyAt(double seconds) {
    ads.Initialize("1234567", true);
    FrameAt(seconds + TestModeAdvertising::ReadyDelay);
    listener->Take();
  }

  TempDataFolder data{{{"project.json", "{}"}}};
  engine::ComponentRegistry registry;
  engine::Logger log;
  engine::World world{registry, engine::DataFolder(data.Root()), log};
  double now = 0;
  Screen screen;  // outlives the service, which takes its video off it at the end
  TestModeAdvertising ads{world, {"rewardedVideo"}, [this] { return now; }};
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

class TestModeAds : public ::testing::Test, public AdsRig {};

TEST_F(TestModeAds, ReadyOneSecondAfterInitialisation) {
  ads.Initialize("1234567", true);
  FrameAt(0.99);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  EXPECT_TRUE(listener->Take().empty());
  FrameAt(1.0);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
  EXPECT_FALSE(ads.IsReady("other"));
  EXPECT_EQ(listener->Take(), (Heard{"ready rewardedVideo"}));
  FrameAt(5);
  EXPECT_TRUE(listener->Take().empty());
}

TEST_F(TestModeAds, ReadinessFollowsTheClockNotGameTime) {
  // A time scale of 0 stops game time, yet the placement gets ready, because the service reads the
  // clock it was given.
  world.GetTime().SetTimeScale(0);
  ReadyAt(0);
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(TestModeAds, CallBacksWaitForTheFramesStep) {
  ReadyAt(0);
  ads.Show("rewardedVideo");
  EXPECT_TRUE(listener->Take().empty());
  EXPECT_TRUE(ads.IsShowing());
  FrameAt(1);
  EXPECT_EQ(listener->Take(), (Heard{"started rewardedVideo"}));
}

// The video starts at the reading of 1 that ReadyAt left, so 5.99 is just short of five seconds
// and 6 is exactly five. While it shows, the placement is not ready; afterwards it is again,
// without another Initialize.
TEST_F(TestModeAds, TheVideoFinishesAfterFiveSeconds) {
  ReadyAt(0);
  ads.Show("rewardedVideo");
  FrameAt(1);
  EXPECT_EQ(screen.shown.size(), 1u);
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
  FrameAt(5.99);
  EXPECT_EQ(listener->Take(), (Heard{"started rewardedVideo"}));
  FrameAt(6);
  EXPECT_EQ(listener->Take(), (Heard{"finished rewardedVideo Finished"}));
  EXPECT_TRUE(screen.shown.empty());
  EXPECT_TRUE(ads.IsReady("rewardedVideo"));
}

TEST_F(TestModeAds, ThePlayerSkipsWithTheSkipControlEscapeOrPadB) {
  const engine::Rect skip = engine::VideoPanel::SkipControl(world.GetInput().ScreenSize());
  const struct {
    const char* name;
    std::function<void(engine::Input&)> act;
    bool skips;
  } cases[] = {
      {"tap on Saltar", [&](engine::Input& in) { in.touches.Down(0, skip.Center()); }, true},
      {"tap elsewhere",
       [](engine::Input& in) {
         in.touches.Down(0, {10, 10});
       },
       false},
      {"Escape",
       [](engine::Input& in) { in.keyboard.Feed(engine::Keyboard::FromName("Escape"), true); },
       true},
      {"pad B",
       [](engine::Input& in) {
         in.pads.Connect(engine::Input::VirtualPad, "pad");
         in.pads.FeedButton(engine::Input::VirtualPad, engine::PadButton::B, true);
       },
       true},
  };
  // The clock runs on through the cases because they share one service, which is made ready just
  // once. The first case runs its frames at 1, 2, 7 and 8, the second at 9, 10, 15 and 16; by 15
  // the second's unskipped video has had its five seconds.
  double clock = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (clock == 0) ReadyAt(clock);
    ads.Show("rewardedVideo");
    FrameAt(clock += 1);
    listener->Take();
    c.act(world.GetInput());
    FrameAt(clock += 1);
    EXPECT_EQ(listener->Take(), c.skips ? Heard{"finished rewardedVideo Skipped"} : Heard{});
    FrameAt(clock += 5);  // lets an unskipped video end, and lifts fingers and keys
    listener->Take();
    world.GetInput().touches.Up(0, {10, 10});
    world.GetInput().keyboard.Feed(engine::Keyboard::FromName("Escape"), false);
    world.GetInput().pads.Disconnect(engine::Input::VirtualPad);
    FrameAt(clock += 1);
    // Stops the test here, since a video still showing would make the next case's Show fail as
    // well.
    ASSERT_FALSE(ads.IsShowing());
  }
}

TEST_F(TestModeAds, FailsWhenTheVideoCannotBeShown) {
  const struct {
    const char* name;
    std::function<void(AdsRig&)> before;
    const char* placement;
  } cases[] = {
      {"not initialised", [](AdsRig&) {}, "rewardedVideo"},
      {"not ready yet",
       [](AdsRig& t) {
         t.ads.Initialize("1234567", true);
         t.FrameAt(0.5);
       },
       "rewardedVideo"},
      {"unknown placement", [](AdsRig& t) { t.ReadyAt(0); }, "banner"},
      {"no screen",
       [](AdsRig& t) {
         t.ReadyAt(0);
         t.ads.SetScreen(nullptr);
       },
       "rewardedVideo"},
      {"the screen cannot draw",
       [](AdsRig& t) {
         t.ReadyAt(0);
         t.screen.accepts = false;
       },
       "rewardedVideo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a service of its own, as being initialised or losing the screen would carry
    // over to the next.
    AdsRig fresh;
    c.before(fresh);
    fresh.listener->Take();
    fresh.ads.Show(c.placement);
    // The same clock reading again: the frame delivers the callbacks without bringing the
    // half-second case any nearer to ready.
    fresh.FrameAt(fresh.now);
    EXPECT_EQ(fresh.listener->Take(),
              (Heard{"error", "finished " + std::string(c.placement) + " Failed"}));
    EXPECT_FALSE(fresh.ads.IsShowing());
  }
}

// The refused request is reported after the first one's start and does not restart the video,
// which still finishes at 6, five seconds after 1.
TEST_F(TestModeAds, ASecondShowFailsAndTheFirstGoesOn) {
  ReadyAt(0);
  ads.Show("rewardedVideo");
  ads.Show("rewardedVideo");
  FrameAt(1);
  EXPECT_EQ(listener->Take(),
            (Heard{"started rewardedVideo", "error", "finished rewardedVideo Failed"}));
  FrameAt(6);
  EXPECT_EQ(listener->Take(), (Heard{"finished rewardedVideo Finished"}));
}

TEST_F(TestModeAds, WithoutAGameIdItReportsAnErrorAndNeverGetsReady) {
  ads.Initialize("", true);
  // At 3 the delay of one second is long past, so readiness is not merely late.
  FrameAt(3);
  EXPECT_EQ(listener->Take(), (Heard{"error"}));
  EXPECT_FALSE(ads.IsReady("rewardedVideo"));
}

TEST_F(TestModeAds, ListenersThatAreGoneOrRemovedHearNothing) {
  auto second = std::make_shared<Listener>();
  ads.AddListener(second);
  ads.Initialize("1234567", true);
  ads.RemoveListener(*second);
  // The weak pointer shows that the service does not own its listeners: after the reset nothing
  // else keeps this one alive.
  std::weak_ptr<Listener> gone = listener;
  listener.reset();
  FrameAt(1);
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(second->heard.empty());
}

}  // namespace
