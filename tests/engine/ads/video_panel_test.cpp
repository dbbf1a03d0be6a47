/*
 * Tests the video panel without a world: the seconds it shows for a given elapsed time, and what
 * it draws through a recording renderer on a landscape and a portrait screen.
 */
#include "engine/ads/video_panel.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recording_renderer.hpp"

namespace {

using engine::VideoPanel;

// Seconds left are rounded up and held at 1 at the end: 3.2 of 5 leaves 1.8, shown as 2, while 5
// and 7 both give 1.
TEST(VideoPanel, CountsDownFromFiveToOne) {
  const struct {
    double elapsed;
    int shown;
  } cases[] = {{0, 5}, {0.5, 5}, {1, 4}, {3.2, 2}, {4.99, 1}, {5, 1}, {7, 1}};
  VideoPanel panel(5);
  for (const auto& c : cases) {
    panel.SetElapsed(c.elapsed);
    EXPECT_EQ(panel.SecondsLeft(), c.shown) << c.elapsed;
  }
}

TEST(VideoPanel, CoversTheScreenAndShowsTheCountdownAndTheSkipControl) {
  for (const engine::Vector2 size : {engine::Vector2{1280, 720}, engine::Vector2{801, 1203}}) {
    RecordingRenderer renderer(size);
    VideoPanel panel(5);
    panel.SetElapsed(2.5);
    panel.DrawOnScreen(renderer);
    ASSERT_FALSE(renderer.calls.empty());
    // The backdrop has to be the first call, or it would cover the text.
    const engine::Rect backdrop = renderer.calls[0].area;
    EXPECT_EQ(backdrop.width, size.x);
    EXPECT_EQ(backdrop.height, size.y);
    const auto texts = renderer.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Saltar"), texts.end());
    const engine::Rect skip = VideoPanel::SkipControl(size);
    EXPECT_GE(skip.x, 0);
    EXPECT_LE(skip.x + skip.width, size.x);
    EXPECT_LE(skip.y + skip.height, size.y);
  }
}

}  // namespace
