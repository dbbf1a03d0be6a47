#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/input/axis_settings.hpp"
#include "engine/input/game_pads.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/sdl_devices.hpp"
#include "engine/input/touch_screen.hpp"
#include "engine/math/vector2.hpp"

union SDL_Event;

namespace engine {

enum class InputDevice { None, Keyboard, Mouse, Touch, Controller };

// Every input device the game reads. All of them change only at BeginFrame.
struct Input {
  // The pad that input scripts connect; real controllers have SDL's ids, which are never negative.
  static constexpr int VirtualPad = -1;

  Keyboard keyboard;
  TouchScreen touches;  // the mouse's left button is finger 0
  GamePads pads;

  // The "input" section of the project settings: named axes and their dead zone.
  void Configure(const nlohmann::json& section, const Logger& log);
  const AxisSettings& Axes() const { return axes; }

  void BeginFrame();
  // Devices speak through SDL events; the window's loop hands each one here.
  void HandleSdlEvent(const SDL_Event& event) { sdl.Handle(event, *this); }

  // The drawn output in pixels; the window tells it before the first frame and on resize.
  void SetScreenSize(float width, float height) { screenSize = {width, height}; }
  Vector2 ScreenSize() const { return screenSize; }

  // A named axis of the controllers from -1 to 1: the d-pad when pressed, else the stick
  // outside the dead zone, with no smoothing. 0 for an unknown name (reported once).
  float GetAxisRaw(std::string_view name) const;

  // What the player touched last, so the game can hide on-screen buttons while a
  // controller is in use.
  InputDevice LastDevice() const { return lastDevice; }
  // Whether touches fed from now on come from the mouse or from a touch screen.
  void SetPointerDevice(InputDevice device) { pointerDevice = device; }

  // Each thing the player does on a real device, as an input-script action ("press Right",
  // "touch down 0 640 360"); set it to record a session.
  std::function<void(const std::string& action)> OnPlayerAction;

 private:
  AxisSettings axes;
  const Logger* log = nullptr;
  mutable std::set<std::string, std::less<>> reportedAxes;
  SdlDevices sdl;
  Vector2 screenSize{1280, 720};
  InputDevice lastDevice = InputDevice::None;
  InputDevice pointerDevice = InputDevice::Touch;
};

}  // namespace engine
