/*
 * Maps each touch to a world point, finds the collider there on the layerMask layers and sets
 * HorizontalAxis by the name of its object.
 */
#include "game/input/touch_controls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"

void TouchControls::Update() {
  engine::World& world = GetWorld();
  const auto& touches = world.GetInput().touches.Touches();
  if (touches.empty()) return;
  const engine::Camera* camera = engine::Camera::Main(world);
  const auto* physics = world.FindSystem<engine::PhysicsWorld>();
  if (!camera || !physics) {
    // Logged once per component, as this branch would otherwise repeat its line on every frame
    // with a touch.
    if (!reported) {
      world.GetLog().Error(GetGameObject().Path() + ": TouchControls: no camera or physics world");
    }
    reported = true;
    return;
  }
  for (const engine::Touch& touch : touches) {
    const engine::Vector2 point = camera->ScreenToWorld(touch.position).XY();
    const engine::Collider2D* hit = physics->OverlapPoint(point, layerMask);
    if (!hit) continue;
    const std::string& name = hit->GetGameObject().Name();
    const bool resting = touch.phase == engine::TouchPhase::Stationary;
    const bool lifted =
        touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
    // Resting on BtnLeft gives -1 and lifting there gives 0; a finger that has just landed or is
    // moving leaves the axis unchanged.
    if (name == "BtnLeft" && (resting || lifted)) HorizontalAxis = resting ? -1 : 0;
    if (name == "BtnRight" && (resting || lifted)) HorizontalAxis = resting ? 1 : 0;
  }
}
