#pragma once

#include "engine/ads/overlay_screen.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class OverlayLayer;
class World;

// Overlays drawn by the world's drawing pass, through an object kept across scene loads
// that lives while it holds any. Nothing can be drawn in a world without a drawing pass.
class ObjectOverlayScreen final : public OverlayScreen {
 public:
  explicit ObjectOverlayScreen(World& world) : world(world) {}

  bool Add(ScreenDrawable& drawable) override;
  void Remove(ScreenDrawable& drawable) override;

 private:
  World& world;
  Handle<GameObject> holder;
};

}  // namespace engine
