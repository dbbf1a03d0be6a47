#include <gtest/gtest.h>

#include <array>

#include "engine/ui/button.hpp"
#include "engine/ui/focus_navigation.hpp"
#include "tests/engine/ui/ui_world.hpp"

namespace {

using namespace ui_test;

using engine::Vector2;

// A 3×3 grid 100 px apart, numbered row by row, with a far button 10 in line with 5 to the
// right beyond 6's column.
//   0 1 2
//   3 4 5    10
//   6 7 8
struct MoveCase {
  int from;
  Vector2 direction;
  int expected;  // -1: nothing that way
};

TEST(FocusNavigation, MovesToTheNearestButtonThatWayPreferringThoseInLine) {
  std::array<engine::Button, 11> buttons;
  std::vector<engine::FocusCandidate> candidates;
  for (int i = 0; i < 9; ++i)
    candidates.push_back({&buttons[i], {100.0f * (i % 3), 100.0f * (i / 3)}});
  candidates.push_back({&buttons[10], {600, 100}});
  const Vector2 left{-1, 0}, right{1, 0}, up{0, -1}, down{0, 1};
  const MoveCase moves[] = {
      {4, right, 5},
      {4, left, 3},
      {4, up, 1},
      {4, down, 7},
      {0, left, -1},
      {0, up, -1},
      {8, down, -1},
      {5, right, 10},  // in line and far beats a near diagonal that
                       // is not there
      {2, right, 10},  // the only one that way, however far off the line
      {3, right, 4},
      {6, up, 3},
      {10, left, 5},
      {10, right, -1},
  };
  for (const MoveCase& move : moves) {
    engine::Button* next = engine::NextFocus(
        candidates, candidates[move.from == 10 ? 9 : move.from].centre, move.direction);
    const engine::Button* expected = move.expected < 0 ? nullptr : &buttons[move.expected];
    EXPECT_EQ(next, expected) << "from " << move.from << " by (" << move.direction.x << ", "
                              << move.direction.y << ")";
  }
}

TEST(FocusNavigation, ArrowKeysSkipButtonsThatCannotReactAndReturnClicksTheFocusedOne) {
  UiWorld ui(CanvasWith(ButtonAt("First", 100, 100) + "," +
                        ButtonAt("Off", 300, 100, "CountB", R"(, "interactable": false)") + "," +
                        ButtonAt("Last", 500, 100, "CountB") + "," +
                        R"({ "name": "Group", "components": [ { "type": "CanvasGroup",
                             "interactable": false } ], "children": [ )" +
                        ButtonAt("Gated", 100, 300, "CountB") + "] }"));
  auto button = [&ui](const char* name) {
    return ui.World().Find(name)->GetComponent<engine::Button>();
  };
  EXPECT_EQ(ui.Input().Focused(), nullptr);
  ui.Key("Return");
  ui.Key("Down");  // nothing focused yet: the first button that can react takes the focus
  EXPECT_EQ(ui.Input().Focused(), button("First"));
  ui.Key("Down");  // only a gated button lies below
  EXPECT_EQ(ui.Input().Focused(), button("First"));
  ui.Key("Right");
  EXPECT_EQ(ui.Input().Focused(), button("Last"));
  EXPECT_TRUE(button("Last")->IsFocused());
  EXPECT_FALSE(button("First")->IsFocused());
  EXPECT_EQ(button("Last")->CurrentLook(true).tint, button("Last")->HighlightedColor);
  ui.Key("Return");
  EXPECT_EQ(ui.Count("CountA"), 0);
  EXPECT_EQ(ui.Count("CountB"), 1);

  button("Last")->Interactable = false;
  ui.Key("Return");
  EXPECT_EQ(ui.Count("CountB"), 1);
  ui.Key("Left");  // the focus left a button that cannot react: start again from the first
  EXPECT_EQ(ui.Input().Focused(), button("First"));
}

TEST(FocusNavigation, PadDPadMovesTheFocusAndAPressesIt) {
  UiWorld ui(
      CanvasWith(ButtonAt("First", 100, 100) + "," + ButtonAt("Second", 300, 100, "CountB")));
  engine::GamePads& pads = ui.World().GetInput().pads;
  pads.Connect(engine::Input::VirtualPad, "test pad");
  auto press = [&](engine::PadButton button) {
    pads.FeedButton(engine::Input::VirtualPad, button, true);
    ui.Frames(1);
    pads.FeedButton(engine::Input::VirtualPad, button, false);
    ui.Frames(1);
  };
  press(engine::PadButton::DPadRight);
  press(engine::PadButton::DPadRight);
  EXPECT_EQ(ui.Input().Focused(), ui.World().Find("Second")->GetComponent<engine::Button>());
  press(engine::PadButton::A);
  EXPECT_EQ(ui.Count("CountB"), 1);
  EXPECT_EQ(ui.Count("CountA"), 0);
}

}  // namespace
