/*
 * Advances the input devices together at the start of a frame and combines controller buttons and
 * sticks into named axis values.
 */
#include "engine/input/input.hpp"

#include <cmath>

namespace engine {

void Input::Configure(const nlohmann::json& section, const Logger& logger) {
  log = &logger;
  axes = AxisSettings::Read(section, logger);
  pads.SetDeadZone(axes.deadZone);
}

void Input::BeginFrame() {
  keyboard.BeginFrame();
  touches.BeginFrame();
  pads.BeginFrame();
  // Later checks win: a key and a pad used in the same frame leave Controller as the last device.
  if (keyboard.AnyKeyDown()) lastDevice = InputDevice::Keyboard;
  if (touches.AnyBegan()) lastDevice = pointerDevice;
  if (pads.UsedThisFrame()) lastDevice = InputDevice::Controller;
}

float Input::GetAxisRaw(std::string_view name) const {
  const NamedAxis* axis = axes.Find(name);
  if (!axis) {
    if (log && reportedAxes.emplace(name).second) {
      log->Error("input: no axis named \"" + std::string(name) + "\" (project.json: input.axes)");
    }
    return 0;
  }
  const bool negative = pads.GetButton(axis->negative);
  const bool positive = pads.GetButton(axis->positive);
  // Pressing both buttons cancels them out, and the stick decides.
  if (negative != positive) return positive ? 1.0f : -1.0f;
  const float value = pads.GetAxis(axis->stick) * (axis->inverted ? -1.0f : 1.0f);
  // Values past the dead zone are not rescaled: with 0.2, a reading of 0.2 gives 0 but 0.3 stays
  // 0.3.
  return std::abs(value) <= axes.deadZone ? 0.0f : value;
}

}  // namespace engine
