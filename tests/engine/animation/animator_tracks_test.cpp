/*
 * Tests how a clip's tracks write to the objects they name. A track's path picks an object below
 * the animator's own, and an empty or absent path picks that object itself; the property is then
 * active, position, or a component's field or enabled flag. The tests play a controller written as
 * JSON and read the objects after frames of a quarter second.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/animated_world.hpp"

namespace {

// One second of every kind of track, on the child and on the animator's own object.
const char* EveryKind = R"({
  "clips": { "Clip": { "length": 1, "tracks": [
    { "path": "Body", "property": "active",
      "keys": [ { "time": 0, "value": true }, { "time": 0.5, "value": false } ] },
    { "path": "Body", "property": "Recorder.enabled",
      "keys": [ { "time": 0, "value": false }, { "time": 0.75, "value": true } ] },
    { "path": "Body", "property": "Recorder.Speed",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 2 } ] },
    { "path": "Body", "property": "Recorder.Label",
      "keys": [ { "time": 0, "value": "first" }, { "time": 0.5, "value": "second" } ] },
    { "path": "Body", "property": "Recorder.Count",
      "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 10 } ] },
    { "path": "Body", "property": "Tinted.Tint",
      "keys": [ { "time": 0, "value": "#000000" }, { "time": 1, "value": [1, 1, 1, 0] } ] },
    { "property": "position",
      "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [4, 2, 1] } ] } ] } },
  "states": [ { "name": "Play", "clip": "Clip" } ] })";

// What one moment must look like, with frame counted from the clip's start; grey is the tint's
// red, and 1 minus grey its alpha.
struct Sample {
  int frame;  // quarter seconds
  bool bodyActive;
  bool recorderEnabled;
  float speed;
  const char* label;
  int count;
  float grey;
  engine::Vector3 position;
};

TEST(AnimatorTracks, DriveActiveFlagsEnabledFlagsFieldsAndPosition) {
  AnimatedWorld stage(EveryKind);
  // Applies the keys at 0, so the first sample holds without a further frame.
  stage.Begin();
  // Speed, colour and position are blended between keys: at frame 1, a quarter of the way, Speed
  // is 0.25 * 2 = 0.5 and grey 0.25. Flags, text and Count keep the earlier key's value until the
  // next one is reached. The first position key gives no z, which counts as 0. From frame 2 Body
  // is inactive, yet its fields go on changing.
  const Sample samples[] = {
      {0, true, false, 0.0f, "first", 0, 0.0f, {0, 0, 0}},
      {1, true, false, 0.5f, "first", 0, 0.25f, {1, 0.5f, 0.25f}},
      {2, false, false, 1.0f, "second", 0, 0.5f, {2, 1, 0.5f}},
      {3, false, true, 1.5f, "second", 0, 0.75f, {3, 1.5f, 0.75f}},
      {4, false, true, 2.0f, "second", 10, 1.0f, {4, 2, 1}},
      {8, false, true, 2.0f, "second", 10, 1.0f, {4, 2, 1}},  // a clip that does not loop holds
  };
  int frame = 0;
  for (const Sample& s : samples) {
    // Sample frames are totals, so just the difference is run: four frames between samples 4 and
    // 8.
    stage.Frames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    EXPECT_EQ(stage.Body().ActiveSelf(), s.bodyActive);
    EXPECT_EQ(stage.BodyRecorder().IsEnabled(), s.recorderEnabled);
    EXPECT_FLOAT_EQ(stage.BodyRecorder().Speed, s.speed);
    EXPECT_EQ(stage.BodyRecorder().Label, s.label);
    EXPECT_EQ(stage.BodyRecorder().Count, s.count);  // whole numbers step
    EXPECT_FLOAT_EQ(stage.BodyTint().Tint.r, s.grey);
    EXPECT_FLOAT_EQ(stage.BodyTint().Tint.a, 1 - s.grey);
    const engine::Vector3 position = stage.Hero().GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(position.x, s.position.x);
    EXPECT_FLOAT_EQ(position.y, s.position.y);
    EXPECT_FLOAT_EQ(position.z, s.position.z);
  }
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

TEST(AnimatorTracks, ALoopingClipStartsOverAndStepsWhenAsked) {
  AnimatedWorld stage(R"({ "clips": { "Clip": { "length": 1, "loop": true, "tracks": [
      { "path": "Body", "property": "Recorder.Speed", "interpolation": "step",
        "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 3 } ] } ] } },
    "states": [ { "name": "Play", "clip": "Clip" } ] })");
  // At 1 s the loop wraps to time 0, so the fourth value is 0 and not 3; step holds 0 until the
  // key at 0.5.
  const float expected[] = {0, 3, 3, 0, 0, 3, 3};  // at 0.25 s, 0.5 s, ...
  for (float speed : expected) {
    stage.Frames(1);
    EXPECT_FLOAT_EQ(stage.BodyRecorder().Speed, speed);
  }
}

// Three frames, yet one error for each bad track. The second track's empty path makes it look for
// Tinted on Hero, though it sits on Body.
TEST(AnimatorTracks, AMissingTargetSaysSoOnceAndTheOtherTracksPlay) {
  AnimatedWorld stage(R"({ "clips": { "Clip": { "length": 1, "tracks": [
      { "path": "Body/Spoon", "property": "active", "keys": [ { "time": 0, "value": false } ] },
      { "path": "", "property": "Tinted.Tint", "keys": [ { "time": 0, "value": "#ff0000" } ] },
      { "path": "Body", "property": "Recorder.Speed", "keys": [ { "time": 0, "value": 7 } ] } ] } },
    "states": [ { "name": "Play", "clip": "Clip" } ] })");
  stage.Frames(3);
  EXPECT_FLOAT_EQ(stage.BodyRecorder().Speed, 7);
  EXPECT_EQ(
      stage.Errors(),
      (std::vector<std::string>{
          "Hero: Animator (animation/Test.json): clip \"Clip\" track 0 (\"Body/Spoon\" "
          "active): no object \"Body/Spoon\" below Hero, skipped",
          "Hero: Animator (animation/Test.json): clip \"Clip\" track 1 (\"\" Tinted.Tint): no "
          "Tinted on Hero, skipped"}));
}

}  // namespace
