/*
 * Feeds a game controller into the shared control-state table. Awake resolves the two button names
 * once; Update then writes the directions directly and passes button edges to Follow. OnDisable
 * releases what this source may have left pressed.
 */
#include "game/input/input_joystick_controller.hpp"

#include "engine/core/world.hpp"
#include "game/input/input_binding.hpp"
#include "game/input/input_touch_values.hpp"

void InputJoystickController::Awake() {
  attackButton = BindPadButton(*this, "AttackButton", AttackButton);
  jumpButton = BindPadButton(*this, "JumpButton", JumpButton);
}

void InputJoystickController::Update() {
  PushBtnRight();
  PushAttack();
  PushJump();
}

// Unplugged mid-press, the controller would leave the cone walking or charging a jump.
void InputJoystickController::OnDisable() {
  InputTouchValues::Controls["BtnLeft"] = false;
  InputTouchValues::Controls["BtnRight"] = false;
  // Passes "not pressed, released" to imitate letting go. An unbound button is skipped, as this
  // source never wrote its entry.
  if (attackButton) InputTouchValues::Follow(ActionButtons::BtnA, false, true);
  if (jumpButton) InputTouchValues::Follow(ActionButtons::BtnB, false, true);
}

void InputJoystickController::PushBtnRight() {
  // Any deflection past the engine's dead zone counts; a centred stick releases both.
  const float horizontal = GetWorld().GetInput().GetAxisRaw("Horizontal");
  auto& controls = InputTouchValues::Controls;
  // A reading of -0.4 sets BtnLeft and clears BtnRight, so the two are never both true after this
  // method.
  if (horizontal < 0) {
    controls["BtnLeft"] = true;
    controls["BtnRight"] = false;
  } else if (horizontal > 0) {
    controls["BtnRight"] = true;
    controls["BtnLeft"] = false;
  } else {
    // Written on every centred frame, so it also overwrites directions that another source set
    // earlier in the frame.
    controls["BtnLeft"] = false;
    controls["BtnRight"] = false;
  }
}

void InputJoystickController::PushAttack() { Push(attackButton, ActionButtons::BtnA); }

void InputJoystickController::PushJump() { Push(jumpButton, ActionButtons::BtnB); }

void InputJoystickController::Push(std::optional<engine::PadButton> button, ActionButtons entry) {
  if (!button) return;
  const engine::GamePads& pads = GetWorld().GetInput().pads;
  InputTouchValues::Follow(entry, pads.GetButtonDown(*button), pads.GetButtonUp(*button));
}
