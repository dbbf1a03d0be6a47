/*
 * Times one physics step over a fixed level of resting boxes and overlapping trigger areas. The
 * level is built from world objects and components and settled first; the timed loop then calls
 * PhysicsStep directly, so no world frame is part of the figure. The two registered runs differ
 * only in whether bodies may sleep.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

struct TriggerCounter : engine::Component {
  long stays = 0;
  void OnTriggerStay2D(engine::Collider2D&) override { ++stays; }
};

// 500 dynamic boxes resting in a row on one ground, 50 trigger areas over every tenth box.
// Argument 1 keeps every body awake: the worst case, as when the level is all in motion.
void BM_PhysicsStep(benchmark::State& state) {
  const bool keepAwake = state.range(0) != 0;
  engine::ComponentRegistry registry;
  engine::Logger log;
  engine::World world(registry, engine::DataFolder("/nonexistent"), log);
  engine::PhysicsWorld physics(world);

  engine::GameObject& ground = world.CreateObject("Ground");
  // The ground is 1 high and centred at -0.5, so its top lies at y = 0. It spans x from -50 to
  // 650, well past the last box at 1.2 * 499 = 598.8.
  ground.GetTransform().SetPosition({300, -0.5f, 0});
  ground.AddComponent<engine::BoxCollider2D>().SetSize({700, 1});
  for (int i = 0; i < 500; ++i) {
    engine::GameObject& box = world.CreateObject("Box");
    box.GetTransform().SetPosition({1.2f * i, 0.5f, 0});
    box.AddComponent<engine::Rigidbody2D>();
    box.AddComponent<engine::BoxCollider2D>();
  }
  for (int i = 0; i < 50; ++i) {
    engine::GameObject& area = world.CreateObject("Area");
    // A step of 12 is ten box spacings of 1.2, so area 3 at x = 36 is centred over box 30.
    area.GetTransform().SetPosition({12.0f * i, 1, 0});
    auto& trigger = area.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({2, 2});
    trigger.SetTrigger(true);
    area.AddComponent<TriggerCounter>();
  }
  if (keepAwake) {
    // Runs after the level is built because it reaches only bodies already in Box2D's list.
    // Forbidding sleep also wakes a body that is asleep.
    for (b2Body* body = physics.Box2D().GetBodyList(); body; body = body->GetNext()) {
      body->SetSleepingAllowed(false);
    }
  }
  for (int i = 0; i < 100; ++i) physics.PhysicsStep();  // settled

  for (auto _ : state) physics.PhysicsStep();
  state.counters["touching"] = static_cast<double>(physics.TouchingPairs());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
