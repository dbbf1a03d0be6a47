/*
 * Passes this object's input sources and the world's game pads to ValidateConnectControl on every
 * Update.
 */
#include "game/input/controller_source_switch.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/input/validate_connect_control.hpp"

void ControllerSourceSwitch::Update() {
  ValidateConnectControl(GetGameObject().GetComponents<InputController>(),
                         GetWorld().GetInput().pads);
}
