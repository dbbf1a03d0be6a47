/*
 * Checks how key changes fed to Keyboard appear frame by frame, and how InputScript turns text
 * into actions handed out by frame number. In both, the frame is the unit: a key change waits for
 * BeginFrame, and a script action waits until its frame is taken.
 */
#include "engine/input/keyboard.hpp"

#include <gtest/gtest.h>

#include "engine/input/input_script.hpp"

namespace engine {
namespace {

TEST(Keyboard, PressedAndReleasedLastOneFrameHeldLastsUntilRelease) {
  Keyboard keyboard;
  const KeyCode right = Keyboard::FromName("Right");
  ASSERT_NE(right, NoKey);
  keyboard.Feed(right, true);
  EXPECT_FALSE(keyboard.GetKey(right));  // takes effect with the next frame
  keyboard.BeginFrame();
  EXPECT_TRUE(keyboard.GetKey(right));
  // GetKeyDown marks the change and GetKey the state, so only the latter survives the next
  // BeginFrame without a new feed.
  EXPECT_TRUE(keyboard.GetKeyDown(right));
  keyboard.BeginFrame();
  EXPECT_TRUE(keyboard.GetKey(right));
  EXPECT_FALSE(keyboard.GetKeyDown(right));
  keyboard.Feed(right, false);
  keyboard.BeginFrame();
  EXPECT_FALSE(keyboard.GetKey(right));
  EXPECT_TRUE(keyboard.GetKeyUp(right));
  keyboard.BeginFrame();
  EXPECT_FALSE(keyboard.GetKeyUp(right));
}

TEST(Keyboard, KeyNamesFollowSdl) {
  for (const char* name : {"Left", "Right", "Space", "X", "Escape", "Return"}) {
    EXPECT_EQ(Keyboard::NameOf(Keyboard::FromName(name)), name);
  }
  // An unknown name gives NoKey, which is why the test above first asserts that its key is a real
  // one.
  EXPECT_EQ(Keyboard::FromName("NoSuchKey"), NoKey);
}

TEST(InputScript, ReadsActionsInFrameOrderAndReportsBadLines) {
  std::vector<std::string> errors;
  Logger log;
  log.AddSink([&](LogLevel, const std::string& text) { errors.push_back(text); });
  const InputScript parsed = InputScript::Parse(
      "30 press Right  # walk\n\n# comment\n10 press Space\nsoon press X\n-4 quit\n"
      "30 release Right\n",
      "walk.txt", log);
  InputScript script = parsed;
  EXPECT_EQ(errors, (std::vector<std::string>{"walk.txt:5: expected FRAME VERB ARGS, skipped",
                                              "walk.txt:6: expected FRAME VERB ARGS, skipped"}));
  EXPECT_TRUE(script.TakeFrame(9).empty());
  const auto frame10 = script.TakeFrame(10);
  ASSERT_EQ(frame10.size(), 1u);
  EXPECT_EQ(frame10[0].arguments, (std::vector<std::string>{"Space"}));
  // The two actions stand at opposite ends of the text with frame 10 between them. They are
  // grouped by frame and keep their order within it, so the press comes before the release.
  const auto frame30 = script.TakeFrame(30);
  ASSERT_EQ(frame30.size(), 2u);
  EXPECT_EQ(frame30[0].verb, "press");
  EXPECT_EQ(frame30[1].verb, "release");
}

}  // namespace
}  // namespace engine
