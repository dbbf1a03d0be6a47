#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/audio/sound_player.hpp"
#include "engine/core/world.hpp"

namespace {

const engine::DataFolder GameData(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                  "data");

// What opening the device costs for effects: every effect of the game's bank rendered once.
void BM_RenderEveryEffect(benchmark::State& state) {
  engine::Logger log;
  const engine::SoundBank bank = engine::SoundBank::Load(GameData, log);
  std::size_t samples = 0;
  for (auto _ : state) {
    for (const auto& [name, patch] : bank.Effects) samples += patch.Render(44100).size();
  }
  state.counters["effects"] = static_cast<double>(bank.Effects.size());
  state.counters["samples"] =
      benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

// The cost of one post in play: a lookup and a bus change, never any rendering.
void BM_PostEvent(benchmark::State& state) {
  engine::Logger log;
  engine::ComponentRegistry registry;
  engine::World world(registry, GameData, log);
  engine::GameObject& on = world.CreateObject("Cone");
  engine::SoundPlayer player(engine::SoundBank::Load(GameData, log),
                             std::make_unique<engine::NullSoundOutput>(), log);
  for (auto _ : state) {
    player.Post("Play_Character_Footsteps", on);
    player.Post("Set_SFXBus_Vol_To_Zero", on);
    player.Post("Reset_SFXBus_Volume", on);
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_PostEvent);

}  // namespace
