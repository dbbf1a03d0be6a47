/*
 * Checks which button a touch clicks and what a click then does. Each test loads a canvas from
 * JSON, queues touches, runs frames so that they are handled, and reads how often the objects
 * CountA and CountB were called. Errors gathered by the world show calls that could not be made,
 * both while loading and while clicking.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "tests/engine/ui/ui_world.hpp"

namespace {

using namespace ui_test;

using engine::Vector2;

// Buttons are 100×100 reference pixels with their top-left corner where they are placed;
// with the default 1280×720 screen a reference pixel is an output pixel.
struct TapCase {
  const char* name;
  // JSON objects separated by commas, placed as the children of the canvas. Later ones lie on top
  // of earlier ones.
  std::string children;
  Vector2 tap;
  // How many calls CountA and CountB must have received after the tap.
  int countA;
  int countB;
};

// GoogleTest finds this by the type of its argument and prints the name of a failing case instead
// of the raw bytes of the struct.
void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }

class ButtonTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(ButtonTaps, OnlyTheTopMostButtonThatCanReactIsClickedOnce) {
  const TapCase& c = GetParam();
  UiWorld ui(CanvasWith(c.children));
  ui.Tap(c.tap);
  EXPECT_EQ(ui.Count("CountA"), c.countA);
  EXPECT_EQ(ui.Count("CountB"), c.countB);
  // A tap that reaches no button is normal and must not be logged as an error.
  EXPECT_TRUE(ui.fixture.errors.empty()) << ::testing::PrintToString(ui.fixture.errors);
}

// Anchors from corner to corner with no extra size stretch the image over the whole canvas. It has
// no button of its own, so it can only block the ones beneath it.
const std::string coveringImage = R"({ "name": "Cover", "components": [
    { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
    { "type": "Image", "color": [0, 0, 0, 0.5] } ] })";

// A at (100, 100) reaches to 200, so x = 100 is inside and 99 is not. B at (150, 150) overlaps it,
// which puts 175 on both buttons and 120 on A alone. Whatever is on top takes the pointer even if
// it cannot react, unless its group lets the pointer through. An image below a button in the tree
// hands the tap up to that button. The case names become part of the test names, so they have to
// be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonTaps,
    ::testing::Values(
        TapCase{"Inside", ButtonAt("A", 100, 100), {150, 150}, 1, 0},
        TapCase{"OnTheEdgeInside", ButtonAt("A", 100, 100), {100, 199.5f}, 1, 0},
        TapCase{"Outside", ButtonAt("A", 100, 100), {99, 150}, 0, 0},
        TapCase{"NotInteractable",
                ButtonAt("A", 100, 100, "CountA", R"(, "interactable": false)"),
                {150, 150},
                0,
                0},
        TapCase{"ComponentDisabled",
                R"({ "name": "A", "components": [ { "type": "Image" }, { "type": "Button",
                     "enabled": false, "onClick": [ { "object": "CountA", "component": "Recorder",
                                                      "operation": "Bump" } ] } ] })",
                {150, 150},
                0,
                0},
        TapCase{"LaterSiblingOnTop",
                ButtonAt("A", 100, 100) + "," + ButtonAt("B", 150, 150, "CountB"),
                {175, 175},
                0,
                1},
        TapCase{"LowerOneWhereTheyDoNotOverlap",
                ButtonAt("A", 100, 100) + "," + ButtonAt("B", 150, 150, "CountB"),
                {120, 120},
                1,
                0},
        TapCase{"NonInteractableOnTopStillTakesThePointer",
                ButtonAt("A", 100, 100) + "," +
                    ButtonAt("B", 150, 150, "CountB", R"(, "interactable": false)"),
                {175, 175},
                0,
                0},
        TapCase{"ImageOnTopTakesThePointer",
                ButtonAt("A", 100, 100) + "," + coveringImage,
                {150, 150},
                0,
                0},
        TapCase{"ImageInAGroupThatLetsThePointerThrough",
                ButtonAt("A", 100, 100) + R"(, { "name": "Pass", "components": [
                    { "type": "CanvasGroup", "blocksRaycasts": false } ], "children": [ )" +
                    coveringImage + "] }",
                {150, 150},
                1,
                0},
        TapCase{"ChildOfTheButtonPassesTheTapUp",
                ButtonAt("A", 100, 100, "CountA", "", R"(], "children": [ { "name": "Icon",
                    "components": [ { "type": "Image", "art": "icon.svg" } ] } )"),
                {150, 150},
                1,
                0},
        TapCase{"GroupNotInteractable",
                R"({ "name": "Group", "components": [ { "type": "CanvasGroup",
                     "interactable": false } ], "children": [ )" +
                    ButtonAt("A", 100, 100) + "] }",
                {150, 150},
                0,
                0},
        TapCase{"GroupNotBlockingRaycasts",
                R"({ "name": "Group", "components": [ { "type": "CanvasGroup",
                     "blocksRaycasts": false } ], "children": [ )" +
                    ButtonAt("A", 100, 100) + "] }",
                {150, 150},
                0,
                0},
        TapCase{
            "InactiveButton",
            R"({ "name": "Off", "active": false, "children": [ )" + ButtonAt("A", 100, 100) + "] }",
            {150, 150},
            0,
            0}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return info.param.name; });

TEST(ButtonClick, PressAndReleaseMustBeOverTheSameButton) {
  UiWorld ui(CanvasWith(ButtonAt("A", 100, 100) + "," + ButtonAt("B", 300, 100, "CountB")));
  engine::Button* a = ui.World().Find("A")->GetComponent<engine::Button>();
  ui.Touches().Down(0, {150, 150});
  ui.Frames(1);
  EXPECT_TRUE(a->IsPressed());
  // A was pressed but not released upon, and B was released upon but never pressed, so neither may
  // count a click.
  ui.Touches().Up(0, {350, 150});  // slid off onto the other button
  ui.Frames(1);
  EXPECT_FALSE(a->IsPressed());

  ui.Touches().Down(1, {150, 150});
  // Pressed and released on A, but with true as the last argument the release must not click:
  // CountA is still 0 at the end.
  ui.Touches().Up(1, {150, 150}, true);
  ui.Frames(2);

  // Press, a short move and release are all queued before the next frame. B must still count the
  // click, and only once although three frames follow.
  ui.Touches().Down(0, {350, 150});
  ui.Touches().Move(0, {360, 160});
  ui.Touches().Up(0, {360, 160});
  ui.Frames(3);
  EXPECT_EQ(ui.Count("CountA"), 0);
  EXPECT_EQ(ui.Count("CountB"), 1);
}

TEST(ButtonClick, ButtonThatStopsReactingWhileHeldIsNotClicked) {
  UiWorld ui(CanvasWith(ButtonAt("A", 100, 100)));
  ui.Touches().Down(0, {150, 150});
  ui.Frames(1);
  // The press has already been handled by the frame above. Whether the button can react is
  // therefore checked again on release, not just when the finger goes down.
  ui.World().Find("A")->GetComponent<engine::Button>()->Interactable = false;
  ui.Touches().Up(0, {150, 150});
  ui.Frames(1);
  EXPECT_EQ(ui.Count("CountA"), 0);
}

TEST(ButtonClick, MakesEveryCallInOrderOnceAndReportsBrokenOnes) {
  UiWorld ui(CanvasWith(R"({ "name": "A", "components": [ { "type": "Image" },
      { "type": "Button", "onClick": [
          { "object": "CountA", "component": "Recorder", "operation": "Add", "argument": 5 },
          { "object": "Nobody", "component": "Recorder", "operation": "Bump" },
          { "object": "CountA", "component": "Image", "operation": "Bump" },
          { "object": "CountA", "component": "Recorder", "operation": "Jump" },
          { "object": "CountA", "component": "Recorder", "operation": "Add", "argument": "x" },
          { "object": "CountA", "component": "Recorder", "operation": "Bump" } ] } ] })"));
  int raised = 0;
  engine::Button* button = ui.World().Find("A")->GetComponent<engine::Button>();
  struct Listener : engine::Component {
    int* raised = nullptr;
    void Heard() { ++*raised; }
  };
  Listener& listener = ui.World().Find("CountB")->AddComponent<Listener>();
  // Heard writes through this pointer, so it has to be set before the tap.
  listener.raised = &raised;
  button->Clicked.Add(&listener, &Listener::Heard);

  ui.Tap({640, 360});
  // Add with 5 and the last Bump make 6, which shows that the four broken calls between them do
  // not stop the rest.
  EXPECT_EQ(ui.Count("CountA"), 6);
  // Clicked is raised once for the click, not once for each entry of onClick.
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(ui.fixture.errors.size(), 4u) << ::testing::PrintToString(ui.fixture.errors);
  // Errors come in the order of the calls, with entries counted from 0. A target that cannot be
  // found is reported under the button, a bad operation or argument under the object that was
  // called.
  EXPECT_EQ(ui.fixture.errors[0], "Canvas/A: Button.onClick[1]: no object \"Nobody\"");
  EXPECT_EQ(ui.fixture.errors[1], "Canvas/A: Button.onClick[2]: no component Image on CountA");
  EXPECT_EQ(ui.fixture.errors[2], "CountA: Recorder.Jump: no such operation");
  EXPECT_EQ(ui.fixture.errors[3], "CountA: Recorder.Add: argument \"x\" does not fit");
}

TEST(ButtonData, ABrokenCallIsRefusedByTheLoader) {
  UiWorld ui(CanvasWith(R"({ "name": "A", "components": [ { "type": "Button",
      "onClick": [ { "object": "CountA", "operation": "Bump" } ] } ] })"));
  ASSERT_EQ(ui.fixture.errors.size(), 1u);
  EXPECT_NE(ui.fixture.errors[0].find("Canvas/A: Button.onClick: expected an array"),
            std::string::npos)
      << ui.fixture.errors[0];
}

}  // namespace
