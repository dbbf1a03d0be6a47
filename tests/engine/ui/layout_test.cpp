/*
 * Checks canvas layout from the arithmetic up to recorded drawing calls. The first tests feed
 * numbers straight into the canvas scaling and into a single RectTransform. The later ones load
 * whole scenes, draw the canvas into a RecordingRenderer and compare the recorded rectangles,
 * order and colours. The last one loads a scene with bad values and reads the error lines.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scale.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/engine/ui/recording_renderer.hpp"
#include "tests/engine/ui/ui_world.hpp"

namespace {

using namespace ui_test;

using engine::CanvasScale;
using engine::CanvasScaleMode;
using engine::Rect;
using engine::Vector2;

// The tolerance absorbs float rounding and expected values written with four decimals, such as
// 914.9861 for 914.98611.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 2e-3f);
  EXPECT_NEAR(actual.y, expected.y, 2e-3f);
  EXPECT_NEAR(actual.width, expected.width, 2e-3f);
  EXPECT_NEAR(actual.height, expected.height, 2e-3f);
}

// The scale is in output pixels per reference unit and the offset is where the reference origin
// lands, so a point maps to point × scale + offset.
struct ScaleCase {
  const char* name;
  Vector2 output;
  CanvasScaleMode mode;
  float scale;
  Vector2 offset;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

// Fit takes the smaller of the two axis ratios. For Square, 1000 / 1280 = 0.78125 is below 1000 /
// 720, the area becomes 562.5 high, and half of the remaining 437.5 gives the offset 218.75.
// Matching one axis may overflow the other: SquareMatchHeight scales by 1.3889 to a width of
// 1777.78, so the x offset is (1000 − 1777.78) / 2 = −388.89.
TEST_P(CanvasScaling, KeepsTheReferenceAreaCentred) {
  const ScaleCase& c = GetParam();
  const CanvasScale fit = CanvasScale::Compute(c.output, {1280, 720}, c.mode);
  EXPECT_NEAR(fit.scale, c.scale, 1e-5f);
  EXPECT_NEAR(fit.offset.x, c.offset.x, 2e-3f);
  EXPECT_NEAR(fit.offset.y, c.offset.y, 2e-3f);
  const Vector2 centre = fit.ToScreen(Vector2{640, 360});
  EXPECT_NEAR(centre.x, c.output.x / 2, 2e-3f);
  EXPECT_NEAR(centre.y, c.output.y / 2, 2e-3f);
  // The point need not lie inside the reference area: for Square, (10, 20) is in the band above it
  // and maps to y = (20 − 218.75) / 0.78125 = −254.4, which must still convert back.
  const Vector2 back = fit.ToReference(Vector2{10, 20});
  EXPECT_NEAR(fit.ToScreen(back).x, 10, 2e-3f);
  EXPECT_NEAR(fit.ToScreen(back).y, 20, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, CanvasScaling,
    ::testing::Values(
        ScaleCase{"Reference", {1280, 720}, CanvasScaleMode::Fit, 1, {0, 0}},
        ScaleCase{"FullHd", {1920, 1080}, CanvasScaleMode::Fit, 1.5f, {0, 0}},
        ScaleCase{"Square", {1000, 1000}, CanvasScaleMode::Fit, 0.78125f, {0, 218.75f}},
        ScaleCase{"Tall", {720, 1280}, CanvasScaleMode::Fit, 0.5625f, {0, 437.5f}},
        ScaleCase{"Wide", {2560, 720}, CanvasScaleMode::Fit, 1, {640, 0}},
        ScaleCase{"SquareMatchHeight",
                  {1000, 1000},
                  CanvasScaleMode::MatchHeight,
                  1000.0f / 720,
                  {-388.8889f, 0}},
        ScaleCase{"WideMatchWidth", {2560, 720}, CanvasScaleMode::MatchWidth, 2, {0, -360}}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class RectTransformLayout : public ::testing::TestWithParam<PlacementCase> {};

// The size is the anchor span times the parent's size plus sizeDelta; the pivot sits at the anchor
// point plus anchoredPosition, with y growing downwards. In OffCentrePivotMoves the anchor is
// (300, 150), the pivot moves to (308, 150), and taking off 0.25 × 40 and 0.75 × 20 gives (298,
// 135). In StretchedWithMargins the width is 400 − 20 = 380, and the centre pivot splits the 20
// evenly, so x is 110.
TEST_P(RectTransformLayout, PlacesThePivotRelativeToTheAnchors) {
  const PlacementCase& c = GetParam();
  engine::RectTransform placement;
  placement.AnchorMin = c.anchorMin;
  placement.AnchorMax = c.anchorMax;
  placement.Pivot = c.pivot;
  placement.AnchoredPosition = c.anchoredPosition;
  placement.SizeDelta = c.sizeDelta;
  ExpectRect(placement.Layout({100, 50, 400, 200}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, RectTransformLayout,
    ::testing::Values(
        PlacementCase{
            "Centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
        PlacementCase{
            "TopLeftCornerPivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 55, 40, 20}},
        PlacementCase{"BottomRightCornerPivot",
                      {1, 1},
                      {1, 1},
                      {1, 1},
                      {-10, -5},
                      {40, 20},
                      {450, 225, 40, 20}},
        PlacementCase{"Stretched", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        PlacementCase{"StretchedWithMargins",
                      {0, 0},
                      {1, 1},
                      {.5f, .5f},
                      {0, 0},
                      {-20, -10},
                      {110, 55, 380, 190}},
        PlacementCase{
            "BottomBandShifted", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 30}, {100, 210, 400, 30}},
        PlacementCase{"OffCentrePivotMoves",
                      {.5f, .5f},
                      {.5f, .5f},
                      {.25f, .75f},
                      {8, 0},
                      {40, 20},
                      {298, 135, 40, 20}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// Corner-anchored elements hug the output's corners however the window is shaped, and
// children are placed inside their parent's rectangle.
struct WindowCase {
  const char* name;
  Vector2 output;
  Rect corner;   // a 100×50 box anchored to the bottom right, 10 px in
  Rect centred;  // a 200×100 box in the middle with a child filling its left half
  Rect child;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class CanvasOnWindow : public ::testing::TestWithParam<WindowCase> {};

// The canvas root spans the whole output, not just the centred reference area. For Square the
// corner box ends at y 953.125 + 39.0625 = 992.1875, which is 10 × 0.78125 px from the window's
// edge, although the reference area already ends at 781.25.
TEST_P(CanvasOnWindow, LaysOutAnchoredElementsInOutputPixels) {
  const WindowCase& c = GetParam();
  // Middle names no anchors or pivot and so relies on centred defaults; Half's zero sizeDelta
  // leaves its size to the anchors alone.
  UiWorld ui(CanvasWith(R"(
      { "name": "Corner", "components": [
          { "type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-10, -10], "sizeDelta": [100, 50] },
          { "type": "Image", "art": "corner.svg" } ] },
      { "name": "Middle", "components": [
          { "type": "RectTransform", "sizeDelta": [200, 100] },
          { "type": "Image", "art": "middle.svg" } ],
        "children": [ { "name": "Half", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
            "sizeDelta": [0, 0] },
          { "type": "Text", "text": "half", "fontSize": 20 } ] } ] })"));
  // The output size reaches the layout through the renderer; the world's screen size is not set
  // here.
  RecordingRenderer renderer(c.output);
  ui.World().FindObjectOfType<engine::Canvas>()->DrawOnScreen(renderer);
  ASSERT_EQ(renderer.calls.size(), 3u);
  ExpectRect(renderer.Find("corner.svg")->area, c.corner);
  ExpectRect(renderer.Find("middle.svg")->area, c.centred);
  ExpectRect(renderer.Find("half")->area, c.child);
  // Font size scales with the canvas too: 20 becomes 15.625 px on the square window. The scene
  // sets no scaleMode, so the result also depends on Fit being the default.
  const float scale = CanvasScale::Compute(c.output, {1280, 720}, CanvasScaleMode::Fit).scale;
  EXPECT_NEAR(renderer.Find("half")->pixelSize, 20 * scale, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasOnWindow,
                         ::testing::Values(WindowCase{"Reference",
                                                      {1280, 720},
                                                      {1170, 660, 100, 50},
                                                      {540, 310, 200, 100},
                                                      {540, 310, 100, 100}},
                                           WindowCase{"FullHd",
                                                      {1920, 1080},
                                                      {1755, 990, 150, 75},
                                                      {810, 465, 300, 150},
                                                      {810, 465, 150, 150}},
                                           WindowCase{"Square",
                                                      {1000, 1000},
                                                      {914.0625f, 953.125f, 78.125f, 39.0625f},
                                                      {421.875f, 460.9375f, 156.25f, 78.125f},
                                                      {421.875f, 460.9375f, 78.125f, 78.125f}},
                                           WindowCase{"OddSize",
                                                      {1001, 563},
                                                      {914.9861f, 516.0833f, 78.1944f, 39.0972f},
                                                      {422.3056f, 242.4028f, 156.3889f, 78.1944f},
                                                      {422.3056f, 242.4028f, 78.1944f, 78.1944f}}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                           return info.param.name;
                         });

TEST(CanvasDrawing, SkipsInactiveObjectsAndDisabledGraphicsAndDrawsParentsFirst) {
  UiWorld ui(CanvasWith(R"(
      { "name": "Panel", "components": [ { "type": "Image", "art": "panel.svg" } ],
        "children": [
          { "name": "Label", "components": [ { "type": "Text", "text": "hola ¿qué tal?" } ] },
          { "name": "Hidden", "active": false,
            "components": [ { "type": "Image", "art": "hidden.svg" } ] } ] },
      { "name": "Fill", "components": [ { "type": "Image", "color": "#ff0000" } ] })"));
  engine::GameObject* panel = ui.World().Find("Panel");
  ASSERT_NE(panel, nullptr);
  RecordingRenderer renderer;
  ui.World().FindObjectOfType<engine::Canvas>()->DrawOnScreen(renderer);
  ASSERT_EQ(renderer.calls.size(), 3u);
  EXPECT_EQ(renderer.calls[0].content, "panel.svg");
  EXPECT_EQ(renderer.calls[1].content, "hola ¿qué tal?");
  // An Image without art is drawn as a plain rectangle in its colour, and a six-digit colour gets
  // alpha 1.
  EXPECT_EQ(renderer.calls[2].kind, "fill");
  EXPECT_EQ(renderer.calls[2].color, (engine::Color{1, 0, 0, 1}));

  // Disabling the component removes only Panel's own picture; the object stays active, so Label is
  // still drawn.
  panel->GetComponent<engine::Image>()->SetEnabled(false);
  // The renderer accumulates calls across draws, so the first pass has to be dropped before
  // counting again.
  renderer.calls.clear();
  ui.World().FindObjectOfType<engine::Canvas>()->DrawOnScreen(renderer);
  ASSERT_EQ(renderer.calls.size(), 2u);
  EXPECT_EQ(renderer.calls[0].content, "hola ¿qué tal?");
}

// Bad enumeration values end up in the error list and the world is still built. The child's error
// is expected before the canvas's own, and matching only a part of each line leaves the rest of
// the wording free.
TEST(CanvasData, BadScaleModeAndAlignmentGiveErrorLines) {
  UiWorld ui(R"([ { "name": "Canvas", "components": [ { "type": "Canvas", "scaleMode": "Huge" } ],
      "children": [ { "name": "Label", "components": [
          { "type": "Text", "text": "x", "alignment": "Sideways" } ] } ] } ])");
  ASSERT_EQ(ui.fixture.errors.size(), 2u) << ::testing::PrintToString(ui.fixture.errors);
  EXPECT_NE(ui.fixture.errors[0].find("Label: Text.alignment: expected one of UpperLeft"),
            std::string::npos)
      << ui.fixture.errors[0];
  EXPECT_NE(ui.fixture.errors[1].find("Canvas: Canvas.scaleMode: \"Huge\""), std::string::npos)
      << ui.fixture.errors[1];
}

}  // namespace
