/*
 * Polls four keys each frame and passes their state to InputTouchValues::Follow, which maintains
 * the shared control-state table. Awake must have resolved the names first; until then each key is
 * NoKey.
 */
#include "game/input/input_keyboard_controller.hpp"

#include "engine/core/world.hpp"
#include "game/input/input_binding.hpp"
#include "game/input/input_touch_values.hpp"

// A name that BindKey doesn't know leaves NoKey in its member, while the other three still bind.
void InputKeyboardController::Awake() {
  attackKey = BindKey(*this, "AttackButton", AttackButton);
  jumpKey = BindKey(*this, "JumpButton", JumpButton);
  leftKey = BindKey(*this, "LeftButton", LeftButton);
  rightKey = BindKey(*this, "RightButton", RightButton);
}

void InputKeyboardController::Update() {
  PushBtnLeft();
  PushBtnRight();
  PushAttack();
  PushJump();
}

const engine::Keyboard& InputKeyboardController::Keys() const {
  return GetWorld().GetInput().keyboard;
}

void InputKeyboardController::PushBtnLeft() {
  // GetKey stays true while the key is down, so walking lasts as long as the hold.
  InputTouchValues::Follow(ActionButtons::BtnLeft, Keys().GetKey(leftKey),
                           Keys().GetKeyUp(leftKey));
}

void InputKeyboardController::PushBtnRight() {
  InputTouchValues::Follow(ActionButtons::BtnRight, Keys().GetKey(rightKey),
                           Keys().GetKeyUp(rightKey));
}

void InputKeyboardController::PushAttack() {
  // GetKeyDown is true for the frame of the press alone, so holding the key doesn't write a new
  // press each frame.
  InputTouchValues::Follow(ActionButtons::BtnA, Keys().GetKeyDown(attackKey),
                           Keys().GetKeyUp(attackKey));
}

void InputKeyboardController::PushJump() {
  InputTouchValues::Follow(ActionButtons::BtnB, Keys().GetKeyDown(jumpKey),
                           Keys().GetKeyUp(jumpKey));
}
