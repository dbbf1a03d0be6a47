#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/pad_controls.hpp"

namespace engine {

// A raw axis read by name: a controller stick, overridden by a pair of buttons (the d-pad).
struct NamedAxis {
  std::string name;
  PadAxis stick = PadAxis::LeftX;
  bool inverted = false;  // sticks read down as positive; "Vertical" wants up
  PadButton negative = PadButton::DPadLeft;
  PadButton positive = PadButton::DPadRight;
};

// The "input" section of data/project.json.
struct AxisSettings {
  float deadZone = 0.2f;
  std::vector<NamedAxis> axes{
      {"Horizontal", PadAxis::LeftX, false, PadButton::DPadLeft, PadButton::DPadRight},
      {"Vertical", PadAxis::LeftY, true, PadButton::DPadDown, PadButton::DPadUp}};

  const NamedAxis* Find(std::string_view name) const;
  // The axis that reads this stick, or null.
  const NamedAxis* ReadingStick(PadAxis stick) const;

  // Bad fields give an error line and keep their defaults; a bad axis is left out.
  static AxisSettings Read(const nlohmann::json& section, const Logger& log);
};

}  // namespace engine
