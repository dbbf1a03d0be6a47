#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Camera;
class Component;
class GameObject;
class SpriteRenderer;
class World;

// Draws a frame: the main camera's background, the sprites sorted by layer, order and
// creation, then the screen drawables by their draw order. Keeps where sprites and the
// camera were at the last physics steps so that they are drawn between them.
class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world);

  const RenderSettings& Settings() const { return settings; }

  void PhysicsStep() override;
  void Draw(Renderer& renderer);

  // Sprites in the order they are drawn (the same walk Draw uses).
  std::vector<SpriteRenderer*> SpritesInDrawOrder();

 private:
  struct Drawn {
    std::vector<SpriteRenderer*> sprites;
    std::vector<Component*> screen;  // every one is a ScreenDrawable
  };

  Drawn Collect() const;
  void Sort(std::vector<SpriteRenderer*>& sprites);
  int LayerOf(const SpriteRenderer& sprite);
  void DrawSprite(Renderer& renderer, SpriteRenderer& sprite, const Camera& camera,
                  Vector2 screen, float alpha);

  World& world;
  RenderSettings settings;
  std::set<std::string> reportedLayers;
};

}  // namespace engine
