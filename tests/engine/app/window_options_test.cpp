/*
 * Checks three small parts of the application layer apart from any real window: parsing of
 * command-line options, the time a frame has to wait, and the passing on of focus changes. They
 * share no state; each test builds what it needs.
 */
#include <gtest/gtest.h>

#include "engine/app/app_focus.hpp"
#include "engine/app/frame_pacer.hpp"
#include "engine/app/options.hpp"
#include "engine/core/component.hpp"

namespace {

struct WindowArgument {
  const char* text;
  bool accepted;
  // Width and height are compared only when the text is accepted; refused rows leave them at 0.
  int width;
  int height;
};

TEST(WindowOptions, WindowSizeIsWidthByHeight) {
  for (const WindowArgument& w :
       {WindowArgument{"800x600", true, 800, 600}, WindowArgument{"1x1", true, 1, 1},
        WindowArgument{"800", false, 0, 0}, WindowArgument{"0x600", false, 0, 0},
        WindowArgument{"-800x600", false, 0, 0}, WindowArgument{"800x600x2", false, 0, 0},
        WindowArgument{"99999x600", false, 0, 0}, WindowArgument{"x", false, 0, 0}}) {
    // The flag after the size shows that parsing goes on past the value of "--window".
    const auto parsed = engine::Options::Parse({"--window", w.text, "--fullscreen"});
    EXPECT_EQ(parsed.error.empty(), w.accepted) << w.text;
    if (!w.accepted) continue;
    EXPECT_EQ(parsed.options.windowWidth, w.width);
    EXPECT_EQ(parsed.options.windowHeight, w.height);
    EXPECT_TRUE(parsed.options.fullscreen);
  }
  const auto shot = engine::Options::Parse({"--screenshot", "S.png"});
  EXPECT_EQ(shot.options.screenshotFile, "S.png");
}

TEST(FramePacer, WaitsOutTheRestOfTheDisplayPeriod) {
  const engine::FramePacer free(60, false);
  EXPECT_DOUBLE_EQ(free.Period(), 1.0 / 60);
  // The wait is the period less the time already used: 0.016 - 0.004 = 0.012. A frame that took
  // 0.030 gives 0, not a negative wait.
  EXPECT_DOUBLE_EQ(engine::FramePacer::TimeToWait(0.004, 0.016), 0.012);
  EXPECT_DOUBLE_EQ(engine::FramePacer::TimeToWait(0.030, 0.016), 0.0);  // late: no catching up
  // With vsync the cap sits above the display rate; a display that reports nothing is 60 Hz.
  EXPECT_LT(engine::FramePacer(144, true).Period(), 1.0 / 144);
  // A rate of 0 has no period of its own, so the pacer falls back to 60 Hz.
  EXPECT_DOUBLE_EQ(engine::FramePacer(0, false).Period(), 1.0 / 60);
}

class FocusListener : public engine::Component {
 public:
  void OnFocus(bool focused) { heard.push_back(focused); }
  std::vector<bool> heard;
};

// A new AppFocus counts as focused, so the first true is no change. Of the four values only the
// first false and the last true are heard.
TEST(AppFocus, TellsListenersOnlyWhenTheFocusChanges) {
  engine::AppFocus focus;
  auto listener = std::make_shared<FocusListener>();
  focus.OnFocusChanged.Add(listener.get(), &FocusListener::OnFocus);
  for (bool value : {true, false, false, true}) focus.SetFocus(value);
  EXPECT_EQ(listener->heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(focus.HasFocus());
}

}  // namespace
