/*
 * Turns touches on the on-screen buttons into entries of the shared control-state table. Each
 * touch is projected into the world and tested against the button colliders; a hit goes to Press,
 * a miss to StopActionButtons. The name last touched by fingers 0 and 1 is remembered, because a
 * release may come when the finger is no longer over the button.
 */
#include "game/input/input_touch_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/input/input_touch_values.hpp"

void InputTouchController::Start() {
  // A camera that is already set wins over the main one.
  if (!Camera) Camera = engine::Camera::Main(GetWorld());
  // The first source of the run fills the table; later scenes start with what was left.
  if (!InputTouchValues::Controls.empty()) return;
  for (const auto& object : ObjectsForControl) {
    if (const engine::GameObject* button = object.Get()) {
      // Object names become the keys, so a button must be named as ActionButtonName spells it,
      // "BtnA" for example. A repeated name keeps its first entry.
      InputTouchValues::Controls.try_emplace(button->Name(), false);
    }
  }
}

void InputTouchController::Update() {
  const auto& touches = GetWorld().GetInput().touches.Touches();
  // With no touches the table is left alone, so entries written by other sources survive.
  if (touches.empty()) return;
  const engine::Camera* camera = Camera.Get();
  const auto* physics = GetWorld().FindSystem<engine::PhysicsWorld>();
  if (!camera) return ReportOnce("no camera to place touches");
  if (!physics) return ReportOnce("no physics world to find the buttons");
  for (const engine::Touch& touch : touches) {
    const engine::Vector2 point = camera->ScreenToWorld(touch.position).XY();
    if (const engine::Collider2D* hit = physics->OverlapPoint(point, UILayerMask)) {
      Press(touch, hit->GetGameObject().Name());
    } else {
      // The finger is over no button, so the one it held is released.
      StopActionButtons(touch.fingerId);
    }
  }
}

void InputTouchController::Press(const engine::Touch& touch, const std::string& name) {
  if (touch.fingerId == 0) NameObjectTouch1 = name;
  if (touch.fingerId == 1) NameObjectTouch2 = name;
  switch (touch.phase) {
    // Stationary writes true again, which keeps a held button pressed even if something else
    // cleared its entry.
    case engine::TouchPhase::Began:
    case engine::TouchPhase::Stationary:
      InputTouchValues::Controls[name] = true;
      break;
    case engine::TouchPhase::Moved:
      break;
    case engine::TouchPhase::Ended:
      StopActionButtons(touch.fingerId);
      break;
    case engine::TouchPhase::Cancelled:
      GetWorld().GetLog().Info("Cancelado");
      StopActionButtons(touch.fingerId);
      break;
  }
}

void InputTouchController::StopActionButtons(int finger) {
  std::string* remembered = finger == 0   ? &NameObjectTouch1
                            : finger == 1 ? &NameObjectTouch2
                                          : nullptr;
  if (!remembered || remembered->empty()) return;
  InputTouchValues::Controls[*remembered] = false;
  // Forgetting the name makes the release happen once; later frames off the buttons return early
  // and don't clear an entry another source has set.
  remembered->clear();
}

void InputTouchController::ReportOnce(const std::string& problem) {
  // One flag serves both problems, so a missing camera or physics world doesn't fill the log on
  // every touched frame.
  if (reported) return;
  reported = true;
  GetWorld().GetLog().Error(GetGameObject().Path() + ": InputTouchController: " + problem);
}
