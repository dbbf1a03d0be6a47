/*
 * Turns a button into the string that keys it in the control-state table.
 */
#include "game/input/action_buttons.hpp"

std::string ActionButtonName(ActionButtons button) {
  switch (button) {
    case ActionButtons::BtnA:
      return "BtnA";
    case ActionButtons::BtnB:
      return "BtnB";
    case ActionButtons::BtnRight:
      return "BtnRight";
    case ActionButtons::BtnLeft:
      return "BtnLeft";
  }
  // Reached only by a value outside the four enumerators.
  return "";
}
