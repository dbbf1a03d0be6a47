/*
 * Plays small state machines written as JSON text and checks which state the animator stands in
 * after a given number of frames. Begin enters the default state at time zero and already tests
 * the transitions, then Frames steps on by a quarter second each, so a parameter has to be set
 * before the Frames call that is to see it. Two suites are tables: a case struct holds JSON
 * fragments, the TEST_P body pastes them into a controller and compares the outcome. Clip lengths
 * are multiples of a quarter second, which keeps the expected frames exact.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/animated_world.hpp"

namespace {

// Idle jumps on the trigger "Jump"; the half-second Jump clip goes back to Idle when done.
const char* JumpController = R"({
  "parameters": [ { "name": "Jump", "type": "trigger" } ],
  "clips": { "Jump": { "length": 0.5 } },
  "states": [ { "name": "Idle" }, { "name": "Jump", "clip": "Jump" } ],
  "transitions": [
    { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Jump" } ] },
    { "from": "Jump", "to": "Idle", "exitTime": 1 } ] })";

// The trigger is set once, so a second jump could only come from a trigger left behind by the
// first. Jump is entered at time 0, and its clip ends two quarter-second frames later.
TEST(AnimatorTriggers, ATriggerIsConsumedByOneTransitionOnly) {
  AnimatedWorld stage(JumpController);
  stage.Begin();
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Idle");
  stage.Animator().SetTrigger("Jump");
  stage.Frames(1);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Jump");
  stage.Frames(2);  // the clip ends
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Idle");
  // Four frames are a full second in Idle; a trigger still set would be taken on the first of
  // them, as the next test shows.
  stage.Frames(4);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Idle");
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

// A trigger that the current state's transitions do not test is not dropped at the end of the
// frame: it outlasts the rest of Jump and fires from Idle. The frame that returns to Idle takes no
// second transition, so the new jump needs one frame more.
TEST(AnimatorTriggers, ATriggerStaysSetUntilATransitionTakesIt) {
  AnimatedWorld stage(JumpController);
  stage.Begin();
  stage.Animator().SetTrigger("Jump");
  stage.Frames(1);
  stage.Animator().SetTrigger("Jump");  // nothing in Jump tests it
  stage.Frames(2);                      // back in Idle, still set
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Idle");
  stage.Frames(1);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Jump");
}

// Both calls come before a frame runs, so no transition test sees the trigger set. One frame would
// be enough for the jump; two leave a margin.
TEST(AnimatorTriggers, AResetTriggerIsNotTaken) {
  AnimatedWorld stage(JumpController);
  stage.Begin();
  stage.Animator().SetTrigger("Jump");
  stage.Animator().ResetTrigger("Jump");
  stage.Frames(2);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Idle");
}

// A: a one-second clip (looping or not) with one transition to B, whose exit time and
// condition on the bool "Go" the case gives.
std::string ExitTimeController(bool loop, const std::string& transition) {
  // The transition text follows a comma inside an open object, so it must be at least one bare
  // member, without braces and without a trailing comma.
  return R"({ "parameters": [ { "name": "Go", "type": "bool" } ],
    "clips": { "A": { "length": 1, "loop": )" +
         std::string(loop ? "true" : "false") + R"( } },
    "states": [ { "name": "A", "clip": "A" }, { "name": "B" } ],
    "transitions": [ { "from": "A", "to": "B", )" +
         transition + R"( } ] })";
}

// Frames count from 1, so a goFalseUntilFrame of 0 means "Go" is true from the first frame on. An
// expectedFrame of 0 would mean that B is not reached.
struct ExitTimeCase {
  const char* name;
  bool loop;
  std::string transition;
  int goFalseUntilFrame;  // "Go" is false before this frame
  int expectedFrame;      // the frame (of a quarter second) on which B is reached
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// ExitTimeCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ExitTimeCase& c, std::ostream* out) { *out << c.name; }

class AnimatorExitTime : public ::testing::TestWithParam<ExitTimeCase> {};

TEST_P(AnimatorExitTime, TheTransitionWaitsForItsExitTime) {
  const ExitTimeCase& c = GetParam();
  AnimatedWorld stage(ExitTimeController(c.loop, c.transition));
  stage.Begin();
  // Zero stands for "not yet" and keeps the loop going, which is why the frames are numbered from
  // 1.
  int reached = 0;
  // Twelve frames are three seconds, well past the latest expected frame, 7, so a late transition
  // shows up with its own frame number and not just as 0.
  for (int frame = 1; frame <= 12 && !reached; ++frame) {
    // Set before the frame runs, so with goFalseUntilFrame at 3 the transition can already be
    // taken on frame 3.
    stage.Animator().SetBool("Go", frame >= c.goFalseUntilFrame);
    stage.Frames(1);
    if (stage.Animator().IsInState("B")) reached = frame;
  }
  EXPECT_EQ(reached, c.expectedFrame);
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

// With a one-second clip the normalised time is the frame number over four: 0.5 falls on frame 2,
// 1 on frame 4, 1.5 on frame 6. In LoopWaitsForTheNextPass the clip passes 0.5 on frame 2 while
// "Go" is still false; "Go" turns true on frame 3, but the next pass is at 1.5, on frame 6. A clip
// that does not loop stays past its exit point, so "Go" on frame 7 works at once. With "interrupt"
// false the condition holds from the start and B still waits for the clip's end.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorExitTime,
    ::testing::Values(
        ExitTimeCase{"HalfWay", false, R"("exitTime": 0.5)", 0, 2},
        ExitTimeCase{"AtTheEnd", false, R"("exitTime": 1)", 0, 4},
        ExitTimeCase{"AfterTheEndStaysOpen", false,
                     R"("exitTime": 1, "conditions": [ { "parameter": "Go", "mode": "True" } ])", 7,
                     7},
        ExitTimeCase{"PastOneLoop", true, R"("exitTime": 1.5)", 0, 6},
        // A looping clip opens the way once per loop, when it passes the exit point.
        ExitTimeCase{"LoopWaitsForTheNextPass", true,
                     R"("exitTime": 0.5, "conditions": [ { "parameter": "Go", "mode": "True" } ])",
                     3, 6},
        ExitTimeCase{"NoExitTime", false,
                     R"("conditions": [ { "parameter": "Go", "mode": "True" } ])", 3, 3},
        ExitTimeCase{
            "NoInterruptWaitsForTheClip", false,
            R"("interrupt": false, "conditions": [ { "parameter": "Go", "mode": "True" } ])", 0,
            4}),
    [](const ::testing::TestParamInfo<ExitTimeCase>& info) { return info.param.name; });

// Idle and Walk both fall into Hurt from any state; Hurt goes back to Idle when done.
const char* AnyStateController = R"({
  "parameters": [ { "name": "Hurt", "type": "trigger" }, { "name": "Walk", "type": "bool" },
                  { "name": "Dead", "type": "bool" } ],
  "clips": { "Hurt": { "length": 0.5 } },
  "defaultState": "Idle",
  "states": [ { "name": "Walk" }, { "name": "Idle" }, { "name": "Hurt", "clip": "Hurt" },
              { "name": "Dead" } ],
  "transitions": [
    { "from": "*", "to": "Hurt", "conditions": [ { "parameter": "Hurt" } ] },
    { "from": "*", "to": "Dead", "conditions": [ { "parameter": "Dead", "mode": "True" } ] },
    { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Walk", "mode": "True" } ] },
    { "from": "Hurt", "to": "Idle", "exitTime": 1 } ] })";

TEST(AnimatorAnyState, AnAnyStateTransitionLeavesEveryStateAndComesFirst) {
  AnimatedWorld stage(AnyStateController);
  // Enters Idle, although Walk stands first in the list, because the controller names it as
  // defaultState.
  stage.Begin();
  engine::Animator& animator = stage.Animator();
  animator.SetTrigger("Hurt");
  animator.SetBool("Walk", true);  // Idle's own transition loses to the any-state one
  stage.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hurt");
  stage.Frames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // "Walk" has been true since the start, but the frame that left Hurt ended in Idle; its own
  // transition gets its turn one frame later.
  stage.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Walk");
  animator.SetTrigger("Hurt");
  stage.Frames(1);
  EXPECT_EQ(animator.CurrentStateName(), "Hurt");
}

// The bool "Dead" stays true, so the condition of the any-state transition still holds on the
// frames after Dead is entered. Normalised time tells whether the state was entered again.
TEST(AnimatorAnyState, AnAnyStateTransitionDoesNotRestartItsOwnStateUnlessAllowed) {
  AnimatedWorld stage(AnyStateController);
  stage.Begin();
  stage.Animator().SetBool("Dead", true);
  stage.Frames(1);
  ASSERT_EQ(stage.Animator().CurrentStateName(), "Dead");
  stage.Frames(3);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Dead");
  // Dead is entered at time 0 on the first frame, and three frames of 0.25 follow. A state without
  // a clip is timed as if it were one second long.
  EXPECT_DOUBLE_EQ(stage.Animator().NormalizedTime(), 0.75);

  std::string restarting = AnyStateController;
  // 13 is the length of the text searched for. If the controller's wording or spacing changes so
  // that find misses it, replace throws std::out_of_range.
  restarting.replace(restarting.find(R"("to": "Dead",)"), 13, R"("to": "Dead", "toSelf": true,)");
  AnimatedWorld again(restarting);
  again.Begin();
  again.Animator().SetBool("Dead", true);
  again.Frames(4);
  EXPECT_EQ(again.Animator().CurrentStateName(), "Dead");
  // The transition is taken on each of the four frames, and each entry puts the time back to 0.
  EXPECT_DOUBLE_EQ(again.Animator().NormalizedTime(), 0);
}

struct ConditionCase {
  const char* name;
  const char* type;
  const char* condition;  // mode and value
  // Held as a double for the three parameter types; the test turns it into a literal of the right
  // type, with nonzero meaning true for a bool.
  double held;            // the parameter's default
  bool taken;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class AnimatorConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, TheTransitionIsTakenExactlyWhenItsConditionHoldsOnTheDefaults) {
  const ConditionCase& c = GetParam();
  // The default has to be a JSON literal of the parameter's type: 1 becomes true for a bool, 3
  // stays 3 for an int, 0.75 becomes 0.750000 for a float. Without the cast an int would be
  // written as 3.000000.
  const std::string value = std::string(c.type) == "bool" ? (c.held != 0 ? "true" : "false")
                            : std::string(c.type) == "int"
                                ? std::to_string(static_cast<int>(c.held))
                                : std::to_string(c.held);
  AnimatedWorld stage(std::string(R"({ "parameters": [ { "name": "P", "type": ")") + c.type +
                      R"(", "default": )" + value + R"( } ],
      "states": [ { "name": "A" }, { "name": "B" } ],
      "transitions": [ { "from": "A", "to": "B",
                         "conditions": [ { "parameter": "P", )" +
                      c.condition + R"( } ] } ] })");
  stage.Begin();
  // No Frames call is needed: Begin has tested the transition, and nothing has changed the
  // parameter from its default.
  EXPECT_EQ(stage.Animator().IsInState("B"), c.taken);
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

// IntGreaterAtTheValue pins the comparison as strict: 2 is not greater than 2, so the animator
// stays in A.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"BoolTrue", "bool", R"("mode": "True")", 1, true},
        ConditionCase{"BoolTrueNotMet", "bool", R"("mode": "True")", 0, false},
        ConditionCase{"BoolFalse", "bool", R"("mode": "False")", 0, true},
        ConditionCase{"IntGreater", "int", R"("mode": "Greater", "value": 2)", 3, true},
        ConditionCase{"IntGreaterAtTheValue", "int", R"("mode": "Greater", "value": 2)", 2, false},
        ConditionCase{"IntLess", "int", R"("mode": "Less", "value": 2)", 1, true},
        ConditionCase{"IntEquals", "int", R"("mode": "Equals", "value": 2)", 2, true},
        ConditionCase{"IntNotEqual", "int", R"("mode": "NotEqual", "value": 2)", 2, false},
        ConditionCase{"FloatGreater", "float", R"("mode": "Greater", "value": 0.5)", 0.75, true},
        ConditionCase{"FloatLess", "float", R"("mode": "Less", "value": 0.5)", 0.75, false},
        ConditionCase{"FloatNotEqual", "float", R"("mode": "NotEqual", "value": 0.5)", 0.75, true}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });

// The paused animator still enters its default state, but its time stands still. A has no clip and
// counts as one second, so its exit time of 0.5 needs two quarter-second steps, which fit into the
// three frames.
TEST(AnimatorUpdateMode, UnscaledAnimatorsGoOnWhileTheGameIsPaused) {
  const char* controller = R"({ "states": [ { "name": "A" }, { "name": "B" } ],
      "transitions": [ { "from": "A", "to": "B", "exitTime": 0.5 } ] })";
  AnimatedWorld paused(controller);
  AnimatedWorld menu(controller, R"("controller": "Test", "updateMode": "unscaledTime")");
  for (AnimatedWorld* stage : {&paused, &menu}) {
    // Set before the first frame, so no scaled time passes in either world and only the update
    // mode can tell the two apart.
    stage->World().GetTime().SetTimeScale(0);
    stage->Frames(3);
  }
  EXPECT_EQ(paused.Animator().CurrentStateName(), "A");
  EXPECT_EQ(menu.Animator().CurrentStateName(), "B");
}

}  // namespace
