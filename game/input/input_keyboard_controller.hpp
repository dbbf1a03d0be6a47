#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "engine/input/keyboard.hpp"
#include "game/input/input_controller.hpp"

// Keys into the control-state table. Direction keys write true on every frame they are held,
// attack and jump only on the frame of the press; each writes false on its release.
class InputKeyboardController : public InputController {
 public:
  // Key names: "Left", "Space", "X" …
  std::string AttackButton;
  std::string JumpButton;
  std::string LeftButton;
  std::string RightButton;

  static void Describe(engine::TypeBuilder<InputKeyboardController>& type) {
    type.Field("AttackButton", &InputKeyboardController::AttackButton)
        .Field("JumpButton", &InputKeyboardController::JumpButton)
        .Field("LeftButton", &InputKeyboardController::LeftButton)
        .Field("RightButton", &InputKeyboardController::RightButton);
  }

  void PushBtnLeft();
  void PushBtnRight();
  void PushAttack();
  void PushJump();

 protected:
  void Awake() override;
  void Update() override;

 private:
  const engine::Keyboard& Keys() const;

  engine::KeyCode attackKey = engine::NoKey;
  engine::KeyCode jumpKey = engine::NoKey;
  engine::KeyCode leftKey = engine::NoKey;
  engine::KeyCode rightKey = engine::NoKey;
};
