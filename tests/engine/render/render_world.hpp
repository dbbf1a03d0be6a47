/*
 * Sets up a small world in which sprites can be drawn without a window or art files. The
 * constructor fills the registry, collects logged errors, creates the world on a temporary data
 * folder and adds the render system to it; tests then add a camera and sprites and call Draw on
 * render. The references returned by the helpers let a test change a component before drawing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace render_test {

// A world with the drawing components, three sorting layers and a render system.
struct RenderWorld {
  TempDataFolder data{
      {{"project.json", R"({"render": {"sortingLayers": ["Back", "Default", "Front"]}})"}}};
  engine::ComponentRegistry registry;
  engine::Logger log;
  std::vector<std::string> errors;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::RenderSystem> render;

  RenderWorld() {
    engine::RegisterRenderComponents(registry);
    // The sink keeps a pointer to this object, so a RenderWorld has to stay at its address while
    // the log is in use.
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    world = std::make_unique<engine::World>(registry, engine::DataFolder(data.Root()), log);
    render = std::make_unique<engine::RenderSystem>(*world);
    world->AddSystem(*render);
  }
  // Members are destroyed last to first, which would remove render while the world it was added to
  // still exists. Resetting the world here turns that round.
  ~RenderWorld() { world.reset(); }

  // The size is half the visible height in world units: 5 on a 720 pixel output makes 72 pixels a
  // unit.
  engine::Camera& AddCamera(float orthographicSize = 5, engine::Vector3 position = {}) {
    engine::GameObject& object = world->CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.OrthographicSize = orthographicSize;
    return camera;
  }
  engine::SpriteRenderer& AddSprite(const std::string& name, engine::Vector3 position = {},
                                    const std::string& layer = "Default", int order = 0) {
    engine::GameObject& object = world->CreateObject(name);
    object.GetTransform().SetPosition(position);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.Sprite = name + ".svg";
    sprite.SortingLayer = layer;
    sprite.OrderInLayer = order;
    return sprite;
  }
};

}  // namespace render_test
