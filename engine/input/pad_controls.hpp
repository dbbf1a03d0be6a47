#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A controller's buttons, numbered as SDL's game-controller database numbers them.
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight
};
constexpr int PadButtonCount = 15;

// A controller's analogue axes in SDL's order; sticks read right and down as positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
constexpr int PadAxisCount = 6;

// "A", "Start", "DPadLeft" …, any letter case.
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string PadButtonName(PadButton button);
// "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger", any letter case.
std::optional<PadAxis> PadAxisFromName(std::string_view name);
std::string PadAxisName(PadAxis axis);

}  // namespace engine
