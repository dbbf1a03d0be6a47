/*
 * Enables or disables the controller source to match whether any pad is connected.
 */
#include "game/input/validate_connect_control.hpp"

void ValidateConnectControl(const std::vector<InputController*>& sources,
                            const engine::GamePads& pads) {
  constexpr std::size_t controllerSource = 2;
  // Index 2 needs at least three sources.
  if (sources.size() <= controllerSource) return;
  InputController& controller = *sources[controllerSource];
  const bool connected = pads.AnyConnected();
  if (controller.IsEnabled() != connected) controller.SetEnabled(connected);
}
