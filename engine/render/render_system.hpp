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
class ParticleSystem;
class SpriteRenderer;
class World;

// Draws a frame: the main camera's background, the sprites and particle effects sorted by
// layer, order and creation, then the screen drawables by their draw order. Keeps where sprites and
// the camera were at the last physics steps so that they are drawn between them.
class RenderSystem final : public WorldSystem {
 public:
  explicit RenderSystem(World& world);

  const RenderSettings& Settings() const { return settings; }

  void PhysicsStep() override;
  void Draw(Renderer& renderer);

  // Sprites in the order they are drawn (the same walk Draw uses).
  std::vector<SpriteRenderer*> SpritesInDrawOrder();

  struct Drawn {
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleSystem*> effects;
    std::vector<ScreenDrawable*> screen;
  };

 private:
  Drawn Collect() const;
  void Sort(std::vector<SpriteRenderer*>& sprites);
  int LayerOf(const Component& drawable, const std::string& layer, std::string_view field);
  void DrawWorld(Renderer& renderer, Drawn& drawn, const Camera& camera, Vector2 screen,
                 float alpha);
  void DrawSprite(Renderer& renderer, SpriteRenderer& sprite, const Camera& camera, Vector2 screen,
                  float alpha);

  World& world;
  RenderSettings settings;
  std::set<std::string> reportedLayers;
};

}  // namespace engine
