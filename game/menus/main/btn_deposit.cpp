/*
 * Looks up the collider under the finger while there is exactly one touch, and logs its object's
 * name when it changes.
 */
#include "game/menus/main/btn_deposit.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"

void BtnDeposit::Update() {
  engine::World& world = GetWorld();
  const auto& touches = world.GetInput().touches.Touches();
  if (touches.size() != 1) return;
  const engine::Touch& touch = touches.front();
  const engine::Camera* camera = engine::Camera::Main(world);
  const auto* physics = world.FindSystem<engine::PhysicsWorld>();
  if (!camera || !physics) return;
  const engine::Vector3 point = camera->ScreenToWorld(touch.position);
  if (const engine::Collider2D* hit =
          physics->OverlapPoint(point.XY(), engine::LayerMask::Everything())) {
    const std::string& name = hit->GetGameObject().Name();
    // Holds the last name logged, so sliding from one object to a second and back logs three
    // lines, while resting on one logs a single line.
    if (name != btnSelected) {
      btnSelected = name;
      world.GetLog().Info("tocando " + name + "!");
    }
  }
  // Forgetting the name on lift lets the next tap on the same object be logged again.
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) {
    btnSelected.clear();
  }
}
