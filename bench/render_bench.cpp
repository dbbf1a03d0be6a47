/*
 * Measures a whole frame, world update and drawing together, into an offscreen target. A scene is
 * loaded, then sprites and one component that draws text labels are added, and the same lambda
 * serves for the warm-up frame and the timed ones. The renderer's totals are read after the
 * warm-up and subtracted at the end, so the report separates the first frame's work from work that
 * recurs.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

const std::filesystem::path DataFolder =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

// Fifty score-like labels, as a UI canvas would draw them.
class Labels : public engine::Component, public engine::ScreenDrawable {
 public:
  int Count = 50;
  void DrawOnScreen(engine::Renderer& renderer) override {
    // Five columns of 256 and rows of 72 let fifty labels fill 1280x720 exactly. Label 7 falls in
    // column 2, row 1, at (512, 72).
    for (int i = 0; i < Count; ++i) {
      const float x = static_cast<float>(i % 5) * 256;
      const float y = static_cast<float>(i / 5) * 72;
      renderer.DrawText("Bolas: " + std::to_string(i) + " · ¡Ñam!", {x, y, 256, 72}, 22,
                        {0.35f, 0.23f, 0.13f, 1}, static_cast<engine::TextAlignment>(i % 9));
    }
  }
};

// One frame of the gallery with more sprites and text labels (500 and 50 unless told),
// drawn by the software renderer at 1280x720.
void BM_SoftwareFrame(benchmark::State& state) {
  engine::ComponentRegistry registry;
  engine::RegisterRenderComponents(registry);
  engine::Logger log;
  engine::World world(registry, engine::DataFolder(DataFolder), log);
  engine::RenderSystem render(world);
  world.AddSystem(render);
  world.LoadScene("EngineGallery");
  world.Frame(1.0 / 60);
  const char* arts[] = {"cone.svg", "ice_cream_ball.svg", "zombie_cherry.svg", "ground_tile.svg",
                        "button.svg"};
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& object = world.CreateObject("Sprite");
    // Sprites form rows of 25. Sprite 499 is in column 24, row 19, which puts it at x = 16.8 - 8.5
    // = 8.3 and y = 9.5 - 4.8 = 4.7.
    object.GetTransform().SetPosition(
        {static_cast<float>(i % 25) * 0.7f - 8.5f, static_cast<float>(i / 25) * 0.5f - 4.8f, 0});
    if (i % 2) object.GetTransform().SetEulerAngles({0, 180, 0});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // Facing, image and order have periods 2, 5 and 7, which share no factor, so the same
    // combination returns only after 70 sprites.
    sprite.Sprite = arts[i % 5];
    sprite.OrderInLayer = i % 7;
  }
  world.CreateObject("Canvas").AddComponent<Labels>().Count = static_cast<int>(state.range(1));

  engine::OffscreenTarget target(1280, 720);
  engine::SdlRenderer renderer(target.Renderer(), world.Data(), render.Settings().font, log);
  const auto frame = [&] {
    world.Frame(1.0 / 60);
    render.Draw(renderer);
    renderer.EndFrame();
  };
  frame();  // rasterises every size once
  const long warmRasterisations = renderer.Rasterisations();
  const long warmText = renderer.TextRenderings();
  for (auto _ : state) frame();
  state.counters["rasterisations_first_frame"] = static_cast<double>(warmRasterisations);
  // A total over the whole timed loop, not a figure per frame. Anything above zero means images
  // were rasterised again after the warm-up.
  state.counters["rasterisations_after"] =
      static_cast<double>(renderer.Rasterisations() - warmRasterisations);
  state.counters["text_renderings_after"] =
      static_cast<double>(renderer.TextRenderings() - warmText);
}

// The arguments are sprites, then labels. The run with neither gives the cost of the bare scene,
// against which the sprite-only and label-only runs can be compared.
BENCHMARK(BM_SoftwareFrame)
    ->Args({500, 50})
    ->Args({0, 0})
    ->Args({500, 0})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace
