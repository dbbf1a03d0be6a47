/*
 * Plays short input scripts against a world and checks the touches, axes, buttons and error lines
 * they produce. ScriptedWorld parses the text, runs the actions due in each frame through the
 * registered verbs and then advances the world, so a test sees each action's effect in the frame
 * the script names. Errors are collected in the world and compared as whole lines.
 */
#include "engine/input/script_verbs.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace engine {
namespace {

// A world that plays input scripts the way the program does: a frame's actions, then the frame.
struct ScriptedWorld {
  ScriptedWorld() {
    AddKeyVerbs(verbs);
    AddTouchVerbs(verbs);
    AddPadVerbs(verbs);
  }

  Input& GetInput() { return world.world->GetInput(); }
  // Plays frames 0..last of the script, calling `check` after each frame.
  void Play(const std::string& text, long last,
            const std::function<void(long frame)>& check = nullptr) {
    InputScript script = InputScript::Parse(text, "test.txt", world.log);
    for (long frame = 0; frame <= last; ++frame) {
      // Actions run before Frame, so what a script feeds for frame N is already visible when
      // `check` is called for N.
      for (const ScriptAction& action : script.TakeFrame(frame)) verbs.Run(*world.world, action);
      world.world->Frame(1.0 / 60);
      if (check) check(frame);
    }
  }

  // The folder comes before the world because the world is built from its path. Destruction runs
  // the other way round, so the folder outlives the world.
  TempDataFolder folder;
  RecorderWorld world{folder.Root()};
  ScriptVerbs verbs;
};

TEST(ScriptVerbs, TouchesArePlacedOnTheReferenceCanvasFittedToTheScreen) {
  struct Case {
    Vector2 screen;
    Vector2 topLeft;  // where the canvas corners land
    Vector2 bottomRight;
  };
  // The canvas is 1280x720, scaled by the smaller of the two screen ratios and centred. For
  // 1000x1000 the scale is 1000 / 1280 = 0.78125, the height 562.5 and the offset (1000 - 562.5) /
  // 2 = 218.75. For 2560x1080 the scale is 1.5, the width 1920 and the offset 320.
  const Case cases[] = {
      {{1280, 720}, {0, 0}, {1280, 720}},
      {{1000, 1000}, {0, 218.75f}, {1000, 781.25f}},  // square: a band across the middle
      {{2560, 1080}, {320, 0}, {2240, 1080}},         // wide: bars left and right
      {{801, 601}, {0, 75.21875f}, {801, 525.78125f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.screen.x) + "x" + std::to_string(test.screen.y));
    ScriptedWorld scripted;
    scripted.GetInput().SetScreenSize(test.screen.x, test.screen.y);
    const Input& input = scripted.GetInput();
    std::vector<Touch> seen;
    // The three points are the canvas centre, its top left and its bottom right. Each touch is
    // copied, since the one in the input changes with the next frame, and the lifted finger can
    // still be found in the frame that shows its end.
    scripted.Play("0 touch down 0 640 360\n1 touch move 0 0 0\n2 touch up 0 1280 720\n", 2,
                  [&](long) { seen.push_back(*input.touches.Find(0)); });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen[0].position.x, test.screen.x / 2);
    EXPECT_FLOAT_EQ(seen[0].position.y, test.screen.y / 2);
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(seen[1].position.x, test.topLeft.x);
    EXPECT_FLOAT_EQ(seen[1].position.y, test.topLeft.y);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen[2].position.x, test.bottomRight.x);
    EXPECT_FLOAT_EQ(seen[2].position.y, test.bottomRight.y);
    EXPECT_EQ(input.LastDevice(), InputDevice::Touch);
    EXPECT_TRUE(scripted.world.errors.empty());
  }
}

TEST(ScriptVerbs, VirtualPadDrivesAxesAndButtons) {
  ScriptedWorld scripted;
  const Input& input = scripted.GetInput();
  std::vector<std::string> seen;
  // Names work in either case, and `pad axis` accepts a named axis or a stick such as RightX. For
  // a named axis the number is the value the game will read: Vertical 0.5 reads back as 0.5
  // although that axis is inverted.
  scripted.Play(
      "0 pad connect\n"
      "1 pad axis Horizontal -1\n1 pad axis Vertical 0.5\n1 pad press a\n"
      "2 pad release A\n2 pad axis RightX 0.25\n"
      "3 pad disconnect\n",
      3, [&](long) {
        // Cutting the printed numbers to a fixed length keeps the expected text short. The minus
        // sign takes one place, hence "0.000" beside "-1.00" for the horizontal axis.
        seen.push_back(std::to_string(input.pads.ConnectedNames().size()) + " h" +
                       std::to_string(input.GetAxisRaw("Horizontal")).substr(0, 5) + " v" +
                       std::to_string(input.GetAxisRaw("Vertical")).substr(0, 4) + " rx" +
                       std::to_string(input.pads.GetAxis(PadAxis::RightX)).substr(0, 4) +
                       (input.pads.GetButtonDown(PadButton::A) ? " A-down" : "") +
                       (input.pads.GetButtonUp(PadButton::A) ? " A-up" : ""));
      });
  // The stick stays where it was put: frame 2 still reads -1 and 0.5 without a new line.
  // Disconnecting brings all the readings back to zero.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"1 h0.000 v0.00 rx0.00", "1 h-1.00 v0.50 rx0.00 A-down",
                                      "1 h-1.00 v0.50 rx0.25 A-up", "0 h0.000 v0.00 rx0.00"}));
  EXPECT_EQ(input.LastDevice(), InputDevice::Controller);
  EXPECT_TRUE(scripted.world.errors.empty());
}

TEST(ScriptVerbs, BadActionsGiveOneErrorLineNamingTheScriptLine) {
  struct Case {
    const char* line;
    const char* error;
  };
  // No case connects a pad, so the messages show the order of the checks: first the form of the
  // line, then the button or axis name, then the range, and the connection last. "nan" needs its
  // own case because it compares false with both limits, so a test for below -1 or above 1 would
  // let it pass.
  const Case cases[] = {
      {"touch down 0 640", "touch needs down, move or up, a finger number and X Y"},
      {"touch press 0 1 1", "touch needs down, move or up, a finger number and X Y"},
      {"touch down -1 1 1", "touch needs down, move or up, a finger number and X Y"},
      {"touch down 0 left 1", "touch needs down, move or up, a finger number and X Y"},
      {"touch move 3 1 1", "touch move: finger 3 is not down"},
      {"touch up 3 1 1", "touch up: finger 3 is not down"},
      {"pad press A", "pad needs \"pad connect\" first"},
      {"pad axis Horizontal 1", "pad needs \"pad connect\" first"},
      {"pad disconnect", "pad needs \"pad connect\" first"},
      {"pad", "pad needs connect, disconnect, axis NAME VALUE, press BUTTON or release BUTTON"},
      {"pad press",
       "pad needs connect, disconnect, axis NAME VALUE, press BUTTON or release BUTTON"},
      {"pad press Turbo", "pad press: no controller button named Turbo"},
      {"pad axis Throttle 0.5", "pad axis: no axis named Throttle"},
      {"pad axis Horizontal 2", "pad axis: the value must be from -1 to 1"},
      {"pad axis Horizontal nan", "pad axis: the value must be from -1 to 1"},
      {"press", "press needs one key name"},
      {"release NoSuchKey", "release needs one key name"},
  };
  for (const Case& test : cases) {
    ScriptedWorld scripted;
    scripted.Play("# one bad line\n0 " + std::string(test.line) + "\n", 0);
    EXPECT_EQ(scripted.world.errors,
              (std::vector<std::string>{"input script line 2: " + std::string(test.error)}))
        << test.line;
  }
}

TEST(ScriptVerbs, DoubleTouchDownIsRefusedAndKeyNamesMayHoldSpaces) {
  ScriptedWorld scripted;
  const Input& input = scripted.GetInput();
  // The three actions fall in one frame. The refused second touch leaves the first at (10, 10) and
  // does not keep the key press after it from running.
  scripted.Play("0 touch down 1 10 10\n0 touch down 1 20 20\n0 press Left Shift\n", 0);
  EXPECT_EQ(
      scripted.world.errors,
      (std::vector<std::string>{"input script line 2: touch down: finger 1 is down already"}));
  EXPECT_EQ(input.touches.Find(1)->position, (Vector2{10, 10}));
  EXPECT_TRUE(input.keyboard.GetKeyDown(Keyboard::FromName("Left Shift")));
}

}  // namespace
}  // namespace engine
