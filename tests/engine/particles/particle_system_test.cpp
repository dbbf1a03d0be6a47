/*
 * Runs the ParticleSystem component inside a real World, loaded from a scene in a temporary data
 * folder. The fixture registers the component, collects Error entries and loads the scene; the
 * tests then advance frames of 0.05 s and look at objects by name. They cover starting on awake,
 * operations called by name, scaled time, removal of finished objects and effects that cannot be
 * loaded.
 */
#include "engine/particles/particle_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/particles/register_particle_components.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

using engine::ParticleSystem;

// Emission lasts 0.5 s and the particles 0.3 s, so the effect is over once its duration has
// passed.
const char* const Puff = R"({ "duration": 0.5, "looping": false, "rate": 0,
  "bursts": [ { "time": 0, "count": 6 } ], "lifetime": 0.3, "speed": 0 })";
// At 0.05 s a frame, 20 a second is one particle a frame, and a life of 0.25 s keeps about 5
// alive.
const char* const Stream = R"({ "duration": 1, "rate": 20, "lifetime": 0.25, "speed": 0 })";

const char* const Scene = R"({ "objects": [
  { "name": "Puff", "position": [3, 4, 0],
    "components": [ { "type": "ParticleSystem", "effect": "Puff", "destroyWhenDone": true } ] },
  { "name": "Radio", "components": [ { "type": "ParticleSystem", "effect": "Stream" } ] },
  { "name": "Idle", "components": [
      { "type": "ParticleSystem", "effect": "Stream", "playOnAwake": false } ] },
  { "name": "Sneaky", "components": [ { "type": "ParticleSystem", "effect": "../project" } ] },
  { "name": "Missing", "components": [ { "type": "ParticleSystem", "effect": "Nothing" } ] }
] })";

class ParticleSystemInWorld : public ::testing::Test {
 protected:
  ParticleSystemInWorld() {
    engine::RegisterParticleComponents(registry);
    // Attached before the world exists, so errors raised while the scene loads are collected too.
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    world = std::make_unique<engine::World>(registry, engine::DataFolder(data.Root()), log);
    world->LoadScene("Scene");
  }

  // The object must exist and carry the component, since neither lookup is checked. Once Puff has
  // been destroyed, On("Puff") would dereference null.
  ParticleSystem& On(const std::string& name) {
    return *world->FindIncludingInactive(name)->GetComponent<ParticleSystem>();
  }
  std::size_t Alive(const std::string& name) { return On(name).Emitter().Particles().size(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(0.05);
  }
  void Call(const std::string& name, const std::string& operation) {
    EXPECT_TRUE(registry.Invoke(On(name), operation, nullptr, log));
  }

  TempDataFolder data{{{"project.json", "{}"},
                       {"particles/Puff.json", Puff},
                       {"particles/Stream.json", Stream},
                       {"scenes/Scene.json", Scene}}};
  engine::ComponentRegistry registry;
  engine::Logger log;
  std::vector<std::string> errors;
  // Declared last and so destroyed first, while the registry and log handed to it are still there.
  std::unique_ptr<engine::World> world;
};

TEST_F(ParticleSystemInWorld, PlaysOnAwakeAtItsObjectsPosition) {
  Frames(1);
  EXPECT_TRUE(On("Radio").IsPlaying());
  EXPECT_FALSE(On("Idle").IsPlaying());
  ASSERT_EQ(Alive("Puff"), 6u);
  // The effect has zero speed, so a particle still sits exactly where its object stands.
  EXPECT_EQ(On("Puff").Emitter().Particles()[0].position, (engine::Vector2{3, 4}));
  EXPECT_EQ(Alive("Idle"), 0u);
}

TEST_F(ParticleSystemInWorld, RegisteredOperationsPlayStopAndClear) {
  Frames(10);
  Call("Radio", "Stop");
  EXPECT_FALSE(On("Radio").IsPlaying());
  EXPECT_EQ(Alive("Radio"), 5u);  // a quarter second of particles at 20 a second
  Frames(5);
  EXPECT_EQ(Alive("Radio"), 0u);

  Call("Idle", "Play");
  Frames(10);
  EXPECT_TRUE(On("Idle").IsPlaying());
  EXPECT_GT(Alive("Idle"), 0u);
  Call("Idle", "Clear");
  EXPECT_EQ(Alive("Idle"), 0u);
  EXPECT_TRUE(On("Idle").IsPlaying());
}

TEST_F(ParticleSystemInWorld, FollowsScaledTime) {
  Frames(2);
  const std::size_t before = Alive("Radio");
  world->GetTime().SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(Alive("Radio"), before);
  // Twelve frames at normal speed come to 0.6 s, enough to remove Puff; with time stopped after
  // two, it stays.
  EXPECT_NE(world->Find("Puff"), nullptr);
}

TEST_F(ParticleSystemInWorld, OneShotWithDestroyWhenDoneRemovesItsObject) {
  // 0.3 s is still inside Puff's duration of 0.5 s, and the next six frames bring it to 0.6 s.
  Frames(6);
  EXPECT_NE(world->Find("Puff"), nullptr);
  Frames(6);
  EXPECT_EQ(world->FindIncludingInactive("Puff"), nullptr);
}

TEST_F(ParticleSystemInWorld, BadEffectNamesGiveOneErrorEachAndTheGameGoesOn) {
  Frames(20);
  // Playing again must not report the failed effect a second time; the count below would rise
  // above 4.
  Call("Sneaky", "Play");
  ASSERT_EQ(errors.size(), 4u);  // the loader's reason and the component's, for each
  EXPECT_NE(errors[0].find("not a plain effect name"), std::string::npos);
  EXPECT_NE(errors[1].find("Sneaky"), std::string::npos);
  // The message names the field with a capital, although the scene file writes "effect".
  EXPECT_NE(errors[1].find("\"Effect\""), std::string::npos);
  EXPECT_NE(errors[3].find("Missing"), std::string::npos);
  EXPECT_FALSE(On("Sneaky").IsPlaying());
  EXPECT_TRUE(On("Radio").IsPlaying());
}

}  // namespace
