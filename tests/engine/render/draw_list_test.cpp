/*
 * Checks that a draw list, itself a renderer, records the calls of a frame, can be compared with
 * another list, and plays its calls back in the same order. One helper gives the same three calls
 * to any renderer, so a played frame can be set beside one drawn directly.
 */
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

#include "tests/support/recording_renderer.hpp"

namespace engine {
namespace {

void DrawScene(Renderer& renderer, float x) {
  renderer.FillRect({0, 0, 1280, 720}, {0.5f, 0.8f, 1, 1});
  renderer.DrawImage("cone.svg", {x, 10, 64, 64}, {}, true, 0);
  renderer.DrawText("¡Hola!", {0, 0, 200, 50}, 32, {}, TextAlignment::MiddleCenter);
}

TEST(DrawList, RecordsAFrameToCompareAndPlaysItBackUnchanged) {
  ::RecordingRenderer screen;
  DrawList first(screen), same(screen), moved(screen);
  DrawScene(first, 100);
  DrawScene(same, 100);
  DrawScene(moved, 101);
  EXPECT_TRUE(first.SameAs(same));
  EXPECT_FALSE(first.SameAs(moved));

  ::RecordingRenderer direct;
  DrawScene(direct, 100);
  // Recording must have sent nothing to `screen`, or the count below would be too high.
  first.PlayOn(screen);
  ASSERT_EQ(screen.calls.size(), direct.calls.size());
  for (std::size_t i = 0; i < direct.calls.size(); ++i) {
    EXPECT_EQ(screen.calls[i].what, direct.calls[i].what);
    EXPECT_EQ(screen.calls[i].content, direct.calls[i].content);
    EXPECT_EQ(screen.calls[i].area.x, direct.calls[i].area.x);
  }
}

}  // namespace
}  // namespace engine
