/*
 * Tests what a clip's events and a state's behaviours do as an animator plays. A test writes a
 * controller as JSON into an AnimatedWorld, runs frames of a set length and reads the outcome from
 * a counter, the behaviours' journal or the list of errors. Begin runs a frame of zero seconds,
 * which enters the default state and fires events keyed at 0; Frames then moves time on.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/animated_world.hpp"

namespace {

// One state playing the clip "Clip" (given by the case) from the start.
std::string OneClip(const std::string& clip) {
  // The clip's JSON is pasted in as it stands, so it must be one complete object. No defaultState
  // is needed with a single state.
  return R"({ "clips": { "Clip": )" + clip + R"( },
              "states": [ { "name": "Play", "clip": "Clip" } ] })";
}

struct EventCase {
  const char* name;
  std::string clip;
  int frames;
  double frameSeconds;
  int expectedCount;  // Recorder.Count on the animator's object
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class AnimatorEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnimatorEvents, EveryEventCallsItsOperationOncePerPass) {
  const EventCase& c = GetParam();
  AnimatedWorld stage(OneClip(c.clip));
  stage.Begin();
  stage.Frames(c.frames, c.frameSeconds);
  EXPECT_EQ(stage.HeroRecorder().Count, c.expectedCount);
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

// Add(1) at the start, Add(10) halfway, Add(100) at the very end of a one-second clip.
const char* StartMiddleEnd = R"({ "length": 1, "events": [
    { "time": 1, "component": "Recorder", "operation": "Add", "argument": 100 },
    { "time": 0, "component": "Recorder", "operation": "Add", "argument": 1 },
    { "time": 0.5, "component": "Recorder", "operation": "Add", "argument": 10 } ] })";

// The sums tell which events fired, since start, middle and end add 1, 10 and 100: two quarter
// seconds reach the middle and give 11. In OncePerLoop five starts of 10 and four bumps make 54.
// In SeveralLoopsInOneFrame the one-second frame is cut to a third, which passes 0.05, 0.15 and
// 0.25, so 3 bumps.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorEvents,
    ::testing::Values(
        EventCase{"AtTheStart", StartMiddleEnd, 0, 0.25, 1},
        EventCase{"HalfWay", StartMiddleEnd, 2, 0.25, 11},
        EventCase{"AtTheEndAndNeverAgain", StartMiddleEnd, 12, 0.25, 111},
        // A long frame (cut to a third of a second) passes three keys at once.
        EventCase{"SkippedKeysStillFire",
                  R"({ "length": 1, "events": [
                      { "time": 0.1, "component": "Recorder", "operation": "Bump" },
                      { "time": 0.2, "component": "Recorder", "operation": "Bump" },
                      { "time": 0.3, "component": "Recorder", "operation": "Bump" } ] })",
                  3, 1.0, 3},
        // Two seconds of a half-second loop: the start of five passes, the middle of four.
        EventCase{"OncePerLoop",
                  R"({ "length": 0.5, "loop": true, "events": [
                      { "time": 0, "component": "Recorder", "operation": "Add", "argument": 10 },
                      { "time": 0.25, "component": "Recorder", "operation": "Bump" } ] })",
                  8, 0.25, 54},
        EventCase{"SeveralLoopsInOneFrame",
                  R"({ "length": 0.1, "loop": true, "events": [
                      { "time": 0.05, "component": "Recorder", "operation": "Bump" } ] })",
                  1, 1.0, 3}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return info.param.name; });

// Eight quarter seconds are four passes over the key at 0.25, so Bump counts 4 while each bad
// event leaves a single error.
TEST(AnimatorEvents, AnEventThatCannotBeCalledSaysSoOnce) {
  AnimatedWorld stage(OneClip(R"({ "length": 0.5, "loop": true, "events": [
      { "time": 0.25, "component": "Recorder", "operation": "Add", "argument": "lots" },
      { "time": 0.25, "component": "Recorder", "operation": "Explode" },
      { "time": 0.25, "component": "Recorder", "operation": "Bump" } ] })"));
  stage.Frames(8);
  EXPECT_EQ(stage.HeroRecorder().Count, 4);  // the good event goes on
  EXPECT_EQ(
      stage.Errors(),
      (std::vector<std::string>{
          "animation/Test.json: clip \"Clip\" event 1: operation: no operation \"Explode\" on "
          "Recorder, skipped",
          "Hero: Recorder.Add: argument \"lots\" does not fit"}));
}

TEST(AnimatorEvents, AnEventForAComponentTheObjectLacksSaysSoOnce) {
  // Tinted sits on the child, not on the animator's object.
  AnimatedWorld stage(OneClip(R"({ "length": 0.5, "loop": true, "events": [
      { "time": 0.25, "component": "Tinted", "operation": "Flash" } ] })"));
  // Two passes but one error: the search stays on Hero and does not go down to Body.
  stage.Frames(4);
  EXPECT_EQ(stage.BodyTint().Flashes, 0);
  EXPECT_EQ(stage.Errors(), (std::vector<std::string>{
                                "Hero: Animator (animation/Test.json): clip \"Clip\" event 0: no "
                                "Tinted on Hero, skipped"}));
}

TEST(AnimatorEvents, AComponentAddedInCodeReceivesThemToo) {
  AnimatedWorld stage(OneClip(R"({ "length": 0.5, "loop": true, "events": [
      { "time": 0.25, "component": "Tinted", "operation": "Flash" } ] })"));
  stage.Begin();
  // The state is already playing when the component arrives, so a lookup made on entry could not
  // have found it. Four quarter seconds pass the key twice.
  Tinted& tinted = stage.Hero().AddComponent<Tinted>();
  stage.Frames(4);
  EXPECT_EQ(tinted.Flashes, 2);
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

TEST(StateBehaviours, AreEnteredUpdatedAndLeftInOrder) {
  AnimatedWorld stage(R"({
    "clips": { "Clip": { "length": 1 } },
    "states": [
      { "name": "A", "clip": "Clip", "behaviours": [ { "type": "Journal", "Label": "a" } ] },
      { "name": "B", "behaviours": [ { "type": "Journal", "Label": "b1" },
                                     { "type": "Journal", "Label": "b2" } ] } ],
    "transitions": [ { "from": "A", "to": "B", "exitTime": 0.5 } ] })");
  stage.Begin();
  stage.Frames(3);
  // Four frames, counting Begin's zero-length one, give four rounds of updates: three for A and
  // one for B. A is left before B is entered, and B's behaviours are called in the order they are
  // listed.
  EXPECT_EQ(stage.BehaviourJournal(),
            (std::vector<std::string>{"a:Enter", "a:Update", "a:Update", "a:Update", "a:Exit",
                                      "b1:Enter", "b2:Enter", "b1:Update", "b2:Update"}));
}

TEST(StateBehaviours, ADisabledOrInactiveAnimatorTellsThemNothing) {
  AnimatedWorld stage(R"({ "states": [
      { "name": "A", "behaviours": [ { "type": "Journal", "Label": "a" } ] } ] })");
  stage.Begin();
  stage.Animator().SetEnabled(false);
  stage.Frames(2);
  // Enabled again just as its object goes inactive, with no frame between, so each pair of frames
  // tests one switch alone. Neither switch brings an Exit.
  stage.Animator().SetEnabled(true);
  stage.Hero().SetActive(false);
  stage.Frames(2);
  EXPECT_EQ(stage.BehaviourJournal(), (std::vector<std::string>{"a:Enter", "a:Update"}));
}

}  // namespace
