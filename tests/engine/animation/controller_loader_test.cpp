/*
 * Feeds faulty controller data to an animator and checks both the error text and how far the
 * machine still plays. ControllerWith splices one broken piece into a working controller, which
 * must log a single line and still go from A to B; a second table holds controllers that cannot be
 * used at all, where the animator stays without a state. The last two tests misuse parameters at
 * run time and run an animator in a world without an animation system. Messages are compared word
 * for word or by their start, so rewording one in the engine means changing it here too.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/animated_world.hpp"

namespace {

// A working machine (A goes to B halfway through its clip) with one broken piece added to
// one of its lists.
struct Pieces {
  // Each piece is appended to a list that already has an entry, so a piece that is not empty
  // begins with a comma. The clips piece holds named members, since clips are an object; the other
  // three hold array elements.
  std::string parameters;
  std::string clips;
  std::string states;
  std::string transitions;
};

// With four empty pieces the result is the plain working controller. The text is joined without
// any checking, so a piece with unbalanced brackets would turn the case into a bad-JSON one.
std::string ControllerWith(const Pieces& extra) {
  return R"({ "parameters": [ { "name": "Go", "type": "trigger" } )" + extra.parameters +
         R"( ], "clips": { "Clip": { "length": 1 } )" + extra.clips +
         R"( }, "states": [ { "name": "A", "clip": "Clip" }, { "name": "B" } )" + extra.states +
         R"( ], "transitions": [ { "from": "A", "to": "B", "exitTime": 0.5 } )" +
         extra.transitions + R"( ] })";
}

struct BadDataCase {
  const char* name;
  // Filled by position in the table: parameters, clips, states, transitions. Pieces left out at
  // the end are empty strings, so {"", X} changes the clips only.
  Pieces extra;
  std::string expectedError;  // after "animation/Test.json: "
};

// Lets GoogleTest print a failing case by its name; it is looked up in the namespace of
// BadDataCase and has to stay there.
void PrintTo(const BadDataCase& c, std::ostream* out) { *out << c.name; }

class ControllerErrors : public ::testing::TestWithParam<BadDataCase> {};

// Checks two things for each broken piece: the log holds its one line, and the rest of the
// controller works as if the piece had not been added.
TEST_P(ControllerErrors, OneLineNamesFileAndPieceAndTheRestPlays) {
  const BadDataCase& c = GetParam();
  AnimatedWorld stage(ControllerWith(c.extra));
  stage.Begin();
  // Two quarter-second frames bring A's one-second clip to 0.5, just the exit time of its
  // transition to B.
  stage.Frames(2);
  // Comparing the whole list also rules out follow-up lines: a piece that is skipped must not set
  // off a second error elsewhere.
  EXPECT_EQ(stage.Errors(), (std::vector<std::string>{"animation/Test.json: " + c.expectedError}));
  EXPECT_EQ(stage.Animator().CurrentStateName(), "B");
}

// A clip "T" with one track on Body, of the property and keys given.
std::string TrackClip(const std::string& track) {
  // No state plays "T", so its errors have to come up without the clip being played. The track
  // text follows a comma and must hold bare members, such as the property and the keys.
  return R"(, "T": { "length": 1, "tracks": [ { "path": "Body", )" + track + R"( } ] })";
}

// A message ending in "skipped" drops the entry it names, while "kept" leaves the entry in place
// with a default: a clip length of 0 becomes 1, an int default of 1.5 becomes 0. Key times run
// from the previous key's time to the clip's length, so 0.25 after a key at 0.5 is refused with
// "from 0.5". Clip "E" gives no length and gets 1, which puts its event at 3 outside. A track is
// named by number alone until its property is resolved, then by path and property too.
INSTANTIATE_TEST_SUITE_P(
    BadData, ControllerErrors,
    ::testing::Values(
        BadDataCase{
            "ParameterType",
            {R"(, { "name": "X", "type": "string" })"},
            R"(parameter "X": type: expected "bool", "int", "float" or "trigger", skipped)"},
        BadDataCase{"ParameterTwice",
                    {R"(, { "name": "Go", "type": "bool" })"},
                    R"(parameter "Go": name: used twice, skipped)"},
        BadDataCase{"ParameterDefault",
                    {R"(, { "name": "N", "type": "int", "default": 1.5 })"},
                    R"(parameter "N": default: expected a whole number, kept 0)"},
        BadDataCase{"ClipLength",
                    {"", R"(, "Z": { "length": 0 })"},
                    R"(clip "Z": length: expected a number above 0, kept 1)"},
        BadDataCase{
            "TrackComponent",
            {"", TrackClip(R"("property": "Nope.x", "keys": [ { "time": 0, "value": 1 } ])")},
            R"(clip "T" track 0: property: unknown component type "Nope")"},
        BadDataCase{"TrackField",
                    {"", TrackClip(R"("property": "Recorder.Colour",
                                     "keys": [ { "time": 0, "value": 1 } ])")},
                    R"(clip "T" track 0: property: unknown field "Recorder.Colour")"},
        BadDataCase{"KeyPastTheEnd",
                    {"", TrackClip(R"("property": "Recorder.Speed", "keys": [
                        { "time": 0, "value": 1 }, { "time": 2, "value": 3 } ])")},
                    R"(clip "T" track 0 ("Body" Recorder.Speed): keys[1].time: expected a time )"
                    R"(from 0 to the clip's length 1, skipped)"},
        BadDataCase{"KeyGoingBack",
                    {"", TrackClip(R"("property": "Recorder.Speed", "keys": [
                        { "time": 0.5, "value": 1 }, { "time": 0.25, "value": 3 } ])")},
                    R"(clip "T" track 0 ("Body" Recorder.Speed): keys[1].time: expected a time )"
                    R"(from 0.5 to the clip's length 1, skipped)"},
        BadDataCase{"KeyValue",
                    {"", TrackClip(R"("property": "Recorder.Count", "keys": [
                        { "time": 0, "value": 1 }, { "time": 0.5, "value": "three" } ])")},
                    R"(clip "T" track 0 ("Body" Recorder.Count): keys[1].value: expected a whole )"
                    R"(number, skipped)"},
        BadDataCase{"ActiveKeyValue",
                    {"", TrackClip(R"("property": "active", "keys": [
                        { "time": 0, "value": 1 }, { "time": 0.5, "value": true } ])")},
                    R"(clip "T" track 0 ("Body" active): keys[0].value: expected true or false, )"
                    R"(skipped)"},
        BadDataCase{"StringsDoNotBlend",
                    {"", TrackClip(R"("property": "Recorder.Label", "interpolation": "linear",
                                     "keys": [ { "time": 0, "value": "a" } ])")},
                    R"(clip "T" track 0 ("Body" Recorder.Label): interpolation: these values )"
                    R"(cannot blend, skipped)"},
        BadDataCase{"EventOperation",
                    {"", R"(, "E": { "events": [
                        { "time": 0.5, "component": "Recorder", "operation": "Explode" } ] })"},
                    R"(clip "E" event 0: operation: no operation "Explode" on Recorder, skipped)"},
        BadDataCase{"EventTime",
                    {"", R"(, "E": { "events": [
                        { "time": 3, "component": "Recorder", "operation": "Bump" } ] })"},
                    R"(clip "E" event 0: time: expected a time from 0 to the clip's length 1, )"
                    R"(skipped)"},
        BadDataCase{"StateClip",
                    {"", "", R"(, { "name": "C", "clip": "Nope" })"},
                    R"(state "C": clip: no clip "Nope", plays none)"},
        BadDataCase{"StateTwice",
                    {"", "", R"(, { "name": "A" })"},
                    R"(state "A": name: used twice, skipped)"},
        BadDataCase{"StateSpeed",
                    {"", "", R"(, { "name": "C", "speed": -1 })"},
                    R"(state "C": speed: expected a number of at least 0, kept 1)"},
        BadDataCase{"StateKey",
                    {"", "", R"(, { "name": "C", "clips": "Clip" })"},
                    R"(state "C": clips: unknown key)"},
        BadDataCase{"BehaviourType",
                    {"", "", R"(, { "name": "C", "behaviours": [ { "type": "Nope" } ] })"},
                    R"(state "C" behaviour 0: type: unknown state behaviour "Nope", skipped)"},
        BadDataCase{
            "BehaviourField",
            {"", "", R"(, { "name": "C", "behaviours": [ { "type": "Journal", "Colour": 1 } ] })"},
            R"(state "C" behaviour 0: Journal.Colour: unknown field)"},
        BadDataCase{
            "BehaviourFieldType",
            {"", "", R"(, { "name": "C", "behaviours": [ { "type": "Journal", "Label": 3 } ] })"},
            R"(state "C" behaviour 0: Journal.Label: expected a string, kept the default)"},
        BadDataCase{"TransitionFrom",
                    {"", "", "", R"(, { "from": "Nowhere", "to": "B", "exitTime": 1 })"},
                    R"(transition "Nowhere -> B": from: no state "Nowhere" ("*" for any state), )"
                    R"(skipped)"},
        BadDataCase{"TransitionTo",
                    {"", "", "", R"(, { "from": "*", "to": "Nowhere", "exitTime": 1 })"},
                    R"(transition "* -> Nowhere": to: no state "Nowhere", skipped)"},
        BadDataCase{"TransitionThatNeverWaits",
                    {"", "", "", R"(, { "from": "B", "to": "A" })"},
                    R"(transition "B -> A": conditions: neither a condition nor an exit time, )"
                    R"(skipped)"},
        BadDataCase{
            "ConditionParameter",
            {"", "", "", R"(, { "from": "B", "to": "A",
                                       "conditions": [ { "parameter": "Nope" } ] })"},
            R"(transition "B -> A": conditions[0].parameter: no parameter "Nope", skipped)"},
        BadDataCase{"ConditionMode",
                    {"", "", "", R"(, { "from": "B", "to": "A",
                                       "conditions": [ { "parameter": "Go", "mode": "True" } ] })"},
                    R"(transition "B -> A": conditions[0].mode: expected none or "Trigger" for )"
                    R"(the trigger "Go", skipped)"},
        BadDataCase{"ConditionValue",
                    {R"(, { "name": "N", "type": "int" })", "", "",
                     R"(, { "from": "B", "to": "A",
                            "conditions": [ { "parameter": "N", "mode": "Greater" } ] })"},
                    R"(transition "B -> A": conditions[0].value: expected a number, skipped)"},
        BadDataCase{"ExitTime",
                    {"", "", "", R"(, { "from": "B", "to": "A", "exitTime": "end" })"},
                    R"(transition "B -> A": exitTime: expected a normalised time of at least 0, )"
                    R"(skipped)"}),
    [](const ::testing::TestParamInfo<BadDataCase>& info) { return info.param.name; });

struct FileCase {
  const char* name;
  // The members of the Animator component, as bare JSON; they choose the controller by name, so a
  // case can ask for one other than "Test".
  std::string animatorFields;
  std::string controller;
  // Only the start of the line is compared, which leaves room for details that follow, such as the
  // parser's own words after "bad JSON".
  std::string expectedError;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class ControllerFileErrors : public ::testing::TestWithParam<FileCase> {};

// Such a controller is reported once, not on each frame, and the animator then has no current
// state, which reads as an empty name.
TEST_P(ControllerFileErrors, AnUnusableControllerSaysSoOnceAndTheAnimatorStandsStill) {
  const FileCase& c = GetParam();
  AnimatedWorld stage(c.controller, c.animatorFields);
  stage.Frames(3);
  // Setting a parameter on an animator without a usable controller must not add a line of its own;
  // the count below would show it.
  stage.Animator().SetTrigger("Go");
  EXPECT_EQ(stage.Animator().CurrentStateName(), "");
  // Stops the test here when there is no line, since the next check reads the first one.
  ASSERT_EQ(stage.Errors().size(), 1u) << ::testing::PrintToString(stage.Errors());
  // A find result of 0 means that the line starts with the expected text.
  EXPECT_EQ(stage.Errors()[0].find(c.expectedError), 0u) << stage.Errors()[0];
}

// The first case fails on the name itself, before any file is named, so its line speaks of the
// Hero object's Animator; the other three name the file. An empty list of states is unusable
// because there is nothing to enter.
INSTANTIATE_TEST_SUITE_P(
    BadData, ControllerFileErrors,
    ::testing::Values(
        FileCase{"NameWithAPath", R"("controller": "../scenes/Stage")", "{}",
                 R"(Hero: Animator: Controller: "../scenes/Stage" is not a plain controller name, )"
                 "none used"},
        FileCase{"MissingFile", R"("controller": "Nope")", "{}",
                 "animation/Nope.json: cannot open"},
        FileCase{"BadJson", R"("controller": "Test")", R"({ "states": [ )",
                 "animation/Test.json: bad JSON"},
        FileCase{"NoStates", R"("controller": "Test")", R"({ "states": [] })",
                 "animation/Test.json: (top level): states: no state to play"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

// Three rounds of three wrong calls give just two lines: "Jmup" is reported once although both
// SetTrigger and GetBool ask for it, and "Go" once for being used as a bool.
TEST(AnimatorParameters, AWrongNameOrTypeSaysSoOncePerName) {
  // The braces fill only the parameters piece; the other three stay empty.
  AnimatedWorld stage(ControllerWith({R"(, { "name": "Open", "type": "bool", "default": true })"}));
  stage.Begin();
  engine::Animator& animator = stage.Animator();
  for (int frame = 0; frame < 3; ++frame) {
    animator.SetTrigger("Jmup");
    animator.SetBool("Go", true);
    // Reading an unknown parameter gives false and does not stop the animator.
    EXPECT_FALSE(animator.GetBool("Jmup"));
    stage.Frames(1);
  }
  // "Open" is true by default, which shows that GetBool reads real values and that the wrong calls
  // have not disturbed the other parameters.
  EXPECT_TRUE(animator.GetBool("Open"));
  EXPECT_EQ(
      stage.Errors(),
      (std::vector<std::string>{
          "Hero: Animator (animation/Test.json): no parameter \"Jmup\"",
          "Hero: Animator (animation/Test.json): parameter \"Go\" is a trigger, not a bool"}));
}

// The scene loads and its Animator exists, but no AnimationSystem is added to the world, so
// nothing drives it.
TEST(AnimatorParameters, WithoutAnAnimationSystemOneLineSaysNothingAnimates) {
  TempDataFolder data{{{"scenes/Stage.json", R"({ "objects": [ { "name": "Hero",
      "components": [ { "type": "Animator", "controller": "Test" } ] } ] })"}}};
  RecorderWorld bare(data.Root());
  // Has to come before LoadScene, because the scene file names the component type "Animator".
  engine::RegisterAnimationComponents(bare.registry);
  bare.world->LoadScene("Stage");
  for (int frame = 0; frame < 3; ++frame) {
    bare.world->Frame(0.25);
    bare.world->Find("Hero")->GetComponent<engine::Animator>()->SetTrigger("Go");
  }
  // The folder holds no controller "Test" either, yet no line mentions it: the absent system is
  // the only thing reported, once for three frames and three SetTrigger calls.
  EXPECT_EQ(bare.errors,
            (std::vector<std::string>{
                "Hero: Animator: no animation system in this world; nothing animates"}));
}

}  // namespace
