/*
 * Checks sound synthesis by numbers: envelope levels at chosen times, and rendered samples for
 * length, pitch, clipping and silence. The patch tests build their voices with a flat envelope and
 * full gain, so the results depend on waveform, frequency and timing alone. Pitch is measured by
 * counting sign changes over a stretch of samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/envelope.hpp"
#include "engine/audio/synth_patch.hpp"

namespace {

constexpr int Rate = 44100;

engine::SynthVoice Voice(engine::Waveform wave, float from, float to, float length) {
  engine::SynthVoice voice;
  voice.Wave = wave;
  voice.From = from;
  voice.To = to;
  voice.Length = length;
  voice.Gain = 1;
  // No ramps and full sustain hold the level at 1 for the whole Length and leave no release tail,
  // so a voice of one second renders to exactly Rate samples.
  voice.Shape = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
  return voice;
}

// A tone changes sign twice per period, so 440 Hz over a tenth of a second gives 440 * 0.1 * 2 =
// 88. The range excludes to, and a sample of exactly 0 counts as not negative.
int SignChanges(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) changes += (samples[i - 1] < 0) != (samples[i] < 0);
  return changes;
}

TEST(SynthEnvelope, RisesFallsToSustainAndReleasesFromWhereItIs) {
  const engine::Envelope envelope{.Attack = 0.1f, .Decay = 0.1f, .Sustain = 0.5f, .Release = 0.2f};
  struct Case {
    float time, held, level;
  };
  // held is the time at which the note is let go. At 0.15 the decay is halfway from 1 to 0.5,
  // giving 0.75; at 1.1 the release, begun at 1 from 0.5, is halfway through its 0.2 seconds,
  // giving 0.25.
  const Case cases[] = {
      {-0.01f, 1, 0},
      {0, 1, 0},
      {0.05f, 1, 0.5f},
      {0.1f, 1, 1},
      {0.15f, 1, 0.75f},
      {0.2f, 1, 0.5f},
      {0.9f, 1, 0.5f},
      {1.1f, 1, 0.25f},
      {1.2f, 1, 0},
      {5, 1, 0},
      // Let go during the attack: the release starts from the level reached.
      {0.05f, 0.05f, 0.5f},
      {0.15f, 0.05f, 0.25f},
      {0.25f, 0.05f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(envelope.Level(c.time, c.held), c.level, 1e-4) << c.time << " held " << c.held;
  }
  const engine::Envelope instant{.Attack = 0, .Decay = 0, .Sustain = 0.3f, .Release = 0};
  // Stages of zero length are passed at once: time 0 is already at sustain, and the moment of
  // letting go is already silent. A plain division by such a length would give 0/0 here.
  EXPECT_FLOAT_EQ(instant.Level(0, 1), 0.3f);
  EXPECT_FLOAT_EQ(instant.Level(1, 1), 0);
}

TEST(SynthPatch, SameParametersGiveTheSameSamplesAndTheSeedChangesNoise) {
  engine::SynthPatch patch;
  patch.Voices = {Voice(engine::Waveform::Noise, 3000, 3000, 0.05f),
                  Voice(engine::Waveform::Saw, 220, 110, 0.05f)};
  patch.Voices[1].Delay = 0.02f;
  const std::vector<float> first = patch.Render(Rate);
  // Rendering the same patch again must start the noise afresh; a generator that ran on between
  // renders would fail this.
  EXPECT_EQ(first, patch.Render(Rate));
  // The patch lasts until its latest voice ends: 0.02 delay plus 0.05 length is 0.07 seconds, or
  // 3087 samples, give or take one for rounding.
  EXPECT_NEAR(static_cast<double>(first.size()), 0.07 * Rate, 1);

  engine::SynthPatch reseeded = patch;
  reseeded.Voices[0].Seed = 2;
  EXPECT_NE(first, reseeded.Render(Rate));
}

TEST(SynthPatch, TonesHaveTheirPitchAndSweepsMoveIt) {
  struct Case {
    engine::Waveform wave;
    float from, to;
    int startChanges, endChanges;  // sign changes in the first and the last tenth of a second
  };
  const Case cases[] = {
      {engine::Waveform::Sine, 440, 440, 88, 88},
      {engine::Waveform::Square, 440, 440, 88, 88},
      {engine::Waveform::Triangle, 440, 440, 88, 88},
      {engine::Waveform::Saw, 440, 440, 88, 88},
      // Exponential: 200 Hz doubling twice over the second.
      {engine::Waveform::Square, 200, 800, 43, 150},
  };
  for (const Case& c : cases) {
    engine::SynthPatch patch;
    patch.Voices = {Voice(c.wave, c.from, c.to, 1)};
    const std::vector<float> samples = patch.Render(Rate);
    // Must stop the test on failure, because the counts below index up to Rate.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(Rate));
    EXPECT_NEAR(SignChanges(samples, 0, Rate / 10), c.startChanges, 3) << c.from;
    // The sweep follows 200 * 4^t, which averages about 747 Hz over the last tenth and gives about
    // 149 changes. A linear sweep would average 770 Hz, about 154 changes, and miss the margin of
    // 3.
    EXPECT_NEAR(SignChanges(samples, Rate - Rate / 10, Rate), c.endChanges, 3) << c.to;
  }
}

TEST(SynthPatch, LayeredVoicesAreClippedAndDelaysLeaveSilence) {
  engine::SynthPatch patch;
  patch.Voices = {Voice(engine::Waveform::Square, 100, 100, 0.1f),
                  Voice(engine::Waveform::Square, 100, 100, 0.1f)};
  patch.Voices[1].Delay = 0.05f;
  const std::vector<float> samples = patch.Render(Rate);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  // The delay of 0.05 seconds is five whole periods at 100 Hz, so the two voices are in step where
  // they overlap and add up to 2 before clipping.
  EXPECT_EQ(*low, -1.0f);
  EXPECT_EQ(*high, 1.0f);

  engine::SynthPatch late;
  late.Voices = {Voice(engine::Waveform::Sine, 440, 440, 0.1f)};
  late.Voices[0].Delay = 0.1f;
  const std::vector<float> delayed = late.Render(Rate);
  EXPECT_NEAR(static_cast<double>(delayed.size()), 0.2 * Rate, 1);
  // Leaves out the last sample before the delay ends, so that rounding the delay to a whole sample
  // cannot fail the check.
  EXPECT_TRUE(std::all_of(delayed.begin(), delayed.begin() + Rate / 10 - 1,
                          [](float sample) { return sample == 0; }));
  EXPECT_GT(*std::max_element(delayed.begin() + Rate / 10, delayed.end()), 0.9f);
}

}  // namespace
