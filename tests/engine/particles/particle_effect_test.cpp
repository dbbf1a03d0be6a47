/*
 * Checks how a particle effect is read from JSON under particles/ in a data folder, and what is
 * reported when the text or the name is bad. The tests share one path: Load runs
 * ParticleEffect::Load with a logger whose Error entries are collected beside the result, and
 * LoadText first writes the JSON to a temporary folder as Test.json. A field that does not fit
 * costs one error and leaves the effect usable, while a bad name or an unusable file gives one
 * error and no effect.
 */
#include "engine/particles/particle_effect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_data_folder.hpp"

namespace {

using engine::ParticleEffect;

struct LoadedEffect {
  std::optional<ParticleEffect> effect;
  std::vector<std::string> errors;
};

LoadedEffect Load(const engine::DataFolder& data, const std::string& name) {
  engine::Logger log;
  LoadedEffect loaded;
  // The sink writes into `loaded` by reference, so the logger must not outlive this call; it is a
  // local for that reason. Entries of other levels are dropped.
  log.AddSink([&loaded](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) loaded.errors.push_back(text);
  });
  loaded.effect = ParticleEffect::Load(data, name, log);
  return loaded;
}

LoadedEffect LoadText(const std::string& json) {
  // The folder has to stay in scope until Load has read the file, so it is a named local and not a
  // temporary inside the call.
  TempDataFolder folder({{"particles/Test.json", json}});
  return Load(engine::DataFolder(folder.Root()), "Test");
}

TEST(ParticleEffectData, ReadsEveryField) {
  const LoadedEffect loaded = LoadText(R"({
    "shape": {"type": "circle", "radius": 0.4}, "duration": 2, "looping": false, "rate": 5,
    "bursts": [{"time": 0.5, "count": 12}], "maxParticles": 30, "lifetime": [0.5, 1.5],
    "speed": 3, "direction": 45, "spread": 10, "gravity": [0, -2], "startSize": 0.2,
    "endSize": 0.4, "startColor": ["#ff0000", [0, 1, 0]], "endColor": [0, 0, 1, 0],
    "startRotation": [0, 90], "rotationSpeed": [-10, 10], "sprite": "dot.svg" })");
  ASSERT_TRUE(loaded.effect);
  EXPECT_TRUE(loaded.errors.empty());
  const ParticleEffect& e = *loaded.effect;
  EXPECT_EQ(e.shape, engine::EmitterShape::Circle);
  EXPECT_FLOAT_EQ(e.circleRadius, 0.4f);
  EXPECT_FALSE(e.looping);
  ASSERT_EQ(e.bursts.size(), 1u);
  EXPECT_EQ(e.bursts[0].count, 12);
  EXPECT_FLOAT_EQ(e.lifetime.max, 1.5f);
  // The file gives speed as the plain number 3, which reads as a range with both ends at 3.
  EXPECT_FLOAT_EQ(e.speed.min, 3);
  EXPECT_FLOAT_EQ(e.speed.max, 3);
  ASSERT_EQ(e.startColors.size(), 2u);
  // [0, 1, 0] has no fourth number, so its alpha comes out as 1.
  EXPECT_EQ(e.startColors[1], (engine::Color{0, 1, 0, 1}));
  // A flat list of four numbers is one colour, not a list of four.
  EXPECT_EQ(e.endColors, (std::vector<engine::Color>{{0, 0, 1, 0}}));
  EXPECT_EQ(e.sprite, "dot.svg");
}

// Each misfit names the file and the field, and the rest of the effect still loads.
TEST(ParticleEffectData, FieldsThatDoNotFitKeepTheirDefaults) {
  const struct {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"rate": "lots"})", "\"rate\""},
      {R"({"rate": -1})", "\"rate\""},
      {R"({"duration": 0})", "\"duration\""},
      {R"({"lifetime": [2, 1]})", "\"lifetime\""},
      {R"({"lifetime": 0})", "\"lifetime\""},
      {R"({"maxParticles": 1.5})", "\"maxParticles\""},
      {R"({"shape": {"type": "star"}})", "\"shape\""},
      {R"({"shape": {"type": "box", "size": [1]}})", "\"shape.size\""},
      {R"({"startColor": []})", "\"startColor\""},
      {R"({"bursts": [{"time": 1, "count": 3}]})", "\"bursts[0]\""},
      {R"({"bursts": [{"time": 0, "count": -3}]})", "\"bursts[0]\""},
  };
  const ParticleEffect defaults;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const LoadedEffect loaded = LoadText(c.json);
    ASSERT_TRUE(loaded.effect);
    // This must stop the test on failure, because errors[0] is read next.
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_NE(loaded.errors[0].find("particles/Test.json"), std::string::npos);
    EXPECT_NE(loaded.errors[0].find(c.field), std::string::npos) << loaded.errors[0];
    // In the rate cases this shows that the bad value was dropped; in the others, that a misfit
    // elsewhere left the rate alone. The duration check works the same way.
    EXPECT_FLOAT_EQ(loaded.effect->rate, defaults.rate);
    EXPECT_FLOAT_EQ(loaded.effect->duration, defaults.duration);
    EXPECT_TRUE(loaded.effect->bursts.empty());
  }
}

TEST(ParticleEffectData, NamesThatLeaveTheFolderAndBrokenFilesGiveNoEffect) {
  // secret.json really exists one level above particles/, so a loader that followed "../secret"
  // would find a file to read. List.json is valid JSON, but its top level is an array and not an
  // object.
  TempDataFolder folder({{"particles/Broken.json", "{ nope"},
                         {"particles/List.json", "[1, 2]"},
                         {"secret.json", "{}"}});
  const engine::DataFolder data(folder.Root());
  for (const std::string name : {"../secret", "sub/Effect", "", "Missing", "Broken", "List"}) {
    SCOPED_TRACE(name);
    const LoadedEffect loaded = Load(data, name);
    EXPECT_FALSE(loaded.effect);
    EXPECT_EQ(loaded.errors.size(), 1u);
  }
}

TEST(ParticleEffectData, ShippedEffectsLoadCleanly) {
  const engine::DataFolder data(CONE_RESCUE_SOURCE_DATA_DIR);
  for (const std::string name : {"confetti", "radio_waves", "break_puff"}) {
    SCOPED_TRACE(name);
    const LoadedEffect loaded = Load(data, name);
    EXPECT_TRUE(loaded.effect);
    EXPECT_TRUE(loaded.errors.empty()) << (loaded.errors.empty() ? "" : loaded.errors[0]);
  }
}

}  // namespace
