/*
 * Runs the input script's click verb against a canvas of buttons and checks, through the Recorder
 * counts and the collected errors, what it did. Each parameterised case builds the same scene,
 * runs one command, steps the world two frames, then compares both counters and the error list. A
 * button that is found but locked or covered yields neither a count nor an error; a missing or
 * inactive name, or no name at all, yields an error line.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_verbs.hpp"
#include "tests/engine/ui/ui_world.hpp"

namespace {

using namespace ui_test;

struct ClickCase {
  const char* name;
  std::vector<std::string> arguments;
  int countA;
  int countB;
  std::string error;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

class ClickVerb : public ::testing::TestWithParam<ClickCase> {};

// On a 1000×1000 screen, so the tap must be placed through the canvas's scaling.
TEST_P(ClickVerb, TapsTheNamedObjectThroughThePointerPath) {
  const ClickCase& c = GetParam();
  // Cover is anchored to the right half, from reference x 640 on, and follows Blocked (700 to 800)
  // in the scene, so it lies on top of that button only.
  UiWorld ui(CanvasWith(
      ButtonAt("Play", 100, 100) + "," + ButtonAt("Big Button", 300, 100, "CountB") + "," +
      ButtonAt("Locked", 500, 100, "CountB", R"(, "interactable": false)") + "," +
      R"({ "name": "Hidden", "active": false, "children": [ )" + ButtonAt("Secret", 0, 0) + "] }," +
      ButtonAt("Blocked", 700, 100, "CountB") + "," +
      R"({ "name": "Cover", "components": [ { "type": "RectTransform", "anchorMin": [0.5, 0],
           "anchorMax": [1, 1], "sizeDelta": [0, 0] }, { "type": "Image" } ] })"));
  // The scale is 1000 / 1280 = 0.78125, which puts Big Button at x 234.375 to 312.5; a tap at its
  // unscaled middle, 350, would miss it.
  ui.World().GetInput().SetScreenSize(1000, 1000);
  engine::ScriptVerbs verbs;
  engine::AddUiVerbs(verbs);
  // The 7 comes back as the line number in the expected error texts.
  verbs.Run(ui.World(), {0, "click", c.arguments, 7});
  ui.Frames(2);
  EXPECT_EQ(ui.Count("CountA"), c.countA);
  EXPECT_EQ(ui.Count("CountB"), c.countB);
  if (c.error.empty()) {
    EXPECT_TRUE(ui.fixture.errors.empty()) << ::testing::PrintToString(ui.fixture.errors);
  } else {
    EXPECT_EQ(ui.fixture.errors, std::vector<std::string>{c.error});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClickVerb,
    ::testing::Values(ClickCase{"Button", {"Play"}, 1, 0, ""},
                      ClickCase{"NameWithASpace", {"Big", "Button"}, 0, 1, ""},
                      ClickCase{"NotInteractable", {"Locked"}, 0, 0, ""},
                      ClickCase{"CoveredByAnImage", {"Blocked"}, 0, 0, ""},
                      ClickCase{"Inactive",
                                {"Secret"},
                                0,
                                0,
                                "input script line 7: click: no active UI object named \"Secret\""},
                      ClickCase{"NotThere",
                                {"Nope"},
                                0,
                                0,
                                "input script line 7: click: no active UI object named \"Nope\""},
                      ClickCase{
                          "NoName", {}, 0, 0, "input script line 7: click needs an object name"}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

// Even with no canvas in the world the verb must answer with the same message as for an unknown
// name.
TEST(ClickVerb, WithoutAnyCanvasReportsTheName) {
  TempDataFolder data;
  RecorderWorld fixture(data.Root());
  engine::ScriptVerbs verbs;
  engine::AddUiVerbs(verbs);
  verbs.Run(*fixture.world, {0, "click", {"Play"}, 2});
  EXPECT_EQ(fixture.errors, std::vector<std::string>{
                                "input script line 2: click: no active UI object named \"Play\""});
}

}  // namespace
