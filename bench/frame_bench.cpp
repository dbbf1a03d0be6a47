#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

namespace {

// Trivial work in each hook, so the numbers show the cost of the frame loop itself.
struct Spinner : engine::Component {
  float angle = 0;
  void FixedUpdate() override { angle += 0.5f; }
  void Update() override { angle += 1.0f; }
  void LateUpdate() override { angle -= 0.25f; }
};
struct Counter : engine::Component {
  long frames = 0;
  void Update() override { ++frames; }
};
struct Mover : engine::Component {
  void Update() override {
    auto& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + engine::Vector3{0.01f, 0, 0});
  }
};

void BM_Frame(benchmark::State& state) {
  const auto objectCount = static_cast<int>(state.range(0));
  engine::ComponentRegistry registry;
  engine::Logger log;
  engine::World world(registry, engine::DataFolder("/nonexistent"), log);
  for (int i = 0; i < objectCount; ++i) {
    engine::GameObject& object = world.CreateObject("Object");
    object.AddComponent<Spinner>();
    object.AddComponent<Counter>();
    object.AddComponent<Mover>();
  }
  world.Frame(1.0 / 60.0);                 // runs every Start
  for (auto _ : state) world.Frame(0.02);  // one physics step per frame
  const double components = 3.0 * objectCount;
  state.counters["ns_per_component"] =
      benchmark::Counter(components * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Every component gets FixedUpdate, Update and LateUpdate once per frame here.
  state.counters["ns_per_hook_call"] =
      benchmark::Counter(3 * components * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<long>(components) * state.iterations());
}

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
