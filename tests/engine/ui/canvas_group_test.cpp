/*
 * Checks how canvas groups and button states change what the canvas draws, and how a fade moves a
 * group's alpha. The drawing tests call DrawOnScreen with a recording renderer and look at the
 * colours and art it received. The fade test draws nothing: it runs frames of a fixed length and
 * reads Alpha after each.
 */
#include "engine/ui/canvas_group.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group_fade.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/recording_renderer.hpp"
#include "tests/engine/ui/ui_world.hpp"

namespace {

using namespace ui_test;

struct AlphaCase {
  const char* name;
  float outer;
  float inner;
  float expectedImageAlpha;  // the image's own alpha is 0.5
};

class CanvasGroupAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(CanvasGroupAlpha, NestedGroupsMultiplyTheColoursBelowThem) {
  const AlphaCase& c = GetParam();
  UiWorld ui(CanvasWith(R"({ "name": "Outer", "components": [ { "type": "CanvasGroup",
      "alpha": )" + std::to_string(c.outer) +
                        R"( } ], "children": [
        { "name": "Inner", "components": [ { "type": "CanvasGroup", "alpha": )" +
                        std::to_string(c.inner) + R"( },
            { "type": "Image", "art": "box.svg", "color": [1, 0.5, 0.25, 0.5] } ],
          "children": [ { "name": "Label", "components": [
            { "type": "Text", "text": "hi", "color": [0, 0, 1, 1] } ] } ] } ] })"));
  RecordingRenderer renderer;
  ui.World().FindObjectOfType<engine::Canvas>()->DrawOnScreen(renderer);
  // Something fully transparent is not drawn at all, so there is no call whose alpha could be
  // checked.
  if (c.expectedImageAlpha == 0) {
    EXPECT_TRUE(renderer.calls.empty());
    return;
  }
  ASSERT_EQ(renderer.calls.size(), 2u);
  // The groups touch only alpha; red, green and blue arrive as written in the data.
  EXPECT_EQ(renderer.calls[0].color.r, 1);
  EXPECT_EQ(renderer.calls[0].color.g, 0.5f);
  EXPECT_NEAR(renderer.calls[0].color.a, c.expectedImageAlpha, 1e-5f);
  EXPECT_EQ(renderer.calls[1].color.b, 1);
  // The label's own alpha is 1 where the image has 0.5, so it must come out twice as opaque.
  EXPECT_NEAR(renderer.calls[1].color.a, c.expectedImageAlpha * 2, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Groups, CanvasGroupAlpha,
                         ::testing::Values(AlphaCase{"Opaque", 1, 1, 0.5f},
                                           AlphaCase{"Nested", 0.5f, 0.4f, 0.1f},
                                           AlphaCase{"Transparent", 0, 1, 0},
                                           AlphaCase{"OutOfRangeIsClamped", 3, -1, 0}),
                         [](const ::testing::TestParamInfo<AlphaCase>& info) {
                           return info.param.name;
                         });

TEST(ButtonLook, ImageShowsTheButtonsStateColourAndArt) {
  UiWorld ui(CanvasWith(
      ButtonAt("A", 0, 0, "CountA",
               R"(, "normalColor": [1, 1, 1, 1], "pressedColor": [0.5, 0.5, 0.5, 1],
                  "disabledColor": [1, 1, 1, 0.5], "pressedArt": "down.svg",
                  "disabledArt": "off.svg")") +
      R"(, { "name": "Gate", "components": [ { "type": "CanvasGroup", "interactable": false } ],
            "children": [ )" +
      ButtonAt("B", 200, 0) + "] }"));
  // The plain art is set here so that the first draw can tell it from the pressed and disabled art
  // given in the data.
  ui.World().Find("A")->GetComponent<engine::Image>()->Art = "up.svg";
  RecordingRenderer renderer;
  auto draw = [&] {
    // Only the calls of the latest draw are kept, so index 0 is A and index 1 is B each time.
    renderer.calls.clear();
    ui.World().FindObjectOfType<engine::Canvas>()->DrawOnScreen(renderer);
  };
  draw();
  ASSERT_EQ(renderer.calls.size(), 2u);
  EXPECT_EQ(renderer.calls[0].content, "up.svg");
  // B has no art and is drawn as a filled rectangle. It is enabled itself, but the group above it
  // is not interactable, and that alone gives it the disabled colour.
  EXPECT_EQ(renderer.calls[1].kind, "fill");
  EXPECT_EQ(renderer.calls[1].color,
            (ui.World().Find("B")->GetComponent<engine::Button>()->DisabledColor));

  ui.Touches().Down(0, {50, 50});
  ui.Frames(1);
  draw();
  EXPECT_EQ(renderer.calls[0].content, "down.svg");
  EXPECT_EQ(renderer.calls[0].color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));

  // The finger is still down on A, so this also shows that the disabled look wins over the pressed
  // one. No frame runs in between: the state is read while drawing.
  ui.World().Find("A")->GetComponent<engine::Button>()->SetEnabled(false);
  draw();
  EXPECT_EQ(renderer.calls[0].content, "off.svg");
  EXPECT_EQ(renderer.calls[0].color, (engine::Color{1, 1, 1, 0.5f}));
}

// Frames of 0.25 s: alpha after each one, with the game paused (fades run on real time).
TEST(CanvasGroupFade, MovesTheAlphaOverTheDurationAndPingPongsWhenAsked) {
  struct FadeCase {
    const char* name;
    std::string fields;
    std::vector<float> alphas;
  };
  // In steps of 0.25 s, a fade of 0.5 s is halfway after one frame and done after two. Without
  // pingPong it then rests at its end; with it, the next two frames lead back to the start. A
  // duration of 0 reaches the end value on the first frame.
  const FadeCase cases[] = {
      {"Once", R"("from": 1, "to": 0, "duration": 0.5)", {0.5f, 0, 0, 0}},
      {"PingPong", R"("from": 0, "to": 1, "duration": 0.5, "pingPong": true)", {0.5f, 1, 0.5f, 0}},
      {"NoDuration", R"("from": 0, "to": 0.75, "duration": 0)", {0.75f, 0.75f, 0.75f, 0.75f}},
  };
  for (const FadeCase& c : cases) {
    UiWorld ui(CanvasWith(R"({ "name": "Fading", "components": [ { "type": "CanvasGroup" },
        { "type": "CanvasGroupFade", )" +
                          c.fields + " } ] }"));
    engine::CanvasGroup* group = ui.World().Find("Fading")->GetComponent<engine::CanvasGroup>();
    ui.World().GetTime().SetTimeScale(0);
    group->Alpha = 1;
    // The fade starts over here, after Alpha was set to 1, so the first frame counts from the
    // "from" value.
    ui.World().Find("Fading")->GetComponent<engine::CanvasGroupFade>()->Restart();
    for (std::size_t i = 0; i < c.alphas.size(); ++i) {
      ui.World().Frame(0.25);
      EXPECT_NEAR(group->Alpha, c.alphas[i], 1e-5f) << c.name << " after frame " << i;
    }
  }
}

}  // namespace
