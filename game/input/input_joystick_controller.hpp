#pragma once

#include <optional>
#include <string>

#include "engine/core/component_type.hpp"
#include "engine/input/pad_controls.hpp"
#include "game/input/action_buttons.hpp"
#include "game/input/input_controller.hpp"

// A game controller into the control-state table: the "Horizontal" axis rewrites both
// direction entries on every frame; attack and jump write true on the press, false on release.
class InputJoystickController : public InputController {
 public:
  // Controller button names: "A", "X", "Start" …
  std::string AttackButton;
  std::string JumpButton;

  static void Describe(engine::TypeBuilder<InputJoystickController>& type) {
    type.Field("AttackButton", &InputJoystickController::AttackButton)
        .Field("JumpButton", &InputJoystickController::JumpButton);
  }

  void PushBtnLeft() {}  // the axis drives both directions in PushBtnRight
  void PushBtnRight();
  void PushAttack();
  void PushJump();

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Push(std::optional<engine::PadButton> button, ActionButtons entry);

  std::optional<engine::PadButton> attackButton;
  std::optional<engine::PadButton> jumpButton;
};
