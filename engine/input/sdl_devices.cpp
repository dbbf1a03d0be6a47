/*
 * Routes SDL events to the keyboard, touch and pad feeds and passes matching script lines to
 * OnPlayerAction. Touch and pad changes are recorded only when the feed accepted them. The mouse
 * and the screen's fingers share one TouchScreen: the left button holds finger 0 and fingers take
 * the lowest free ids, so mouseHolds and the fingers map have to stay in step with what
 * TouchScreen holds. Controllers are opened and closed as they come and go, and what they do is
 * recorded as if it came from one pad.
 */
#include "engine/input/sdl_devices.hpp"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_video.h>

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/input/script_canvas.hpp"
#include "engine/input/script_numbers.hpp"

namespace engine {
namespace {

// Mouse coordinates are in window points; on a high-density display the screen has more pixels.
Vector2 MouseToScreen(std::uint32_t windowId, int x, int y, const Input& input) {
  // The scale stays 1 when the window is not found or has no size, which also avoids dividing by
  // zero. Otherwise a window 640 points wide on a 1280 pixel screen gives 2, so x 100 becomes 200.
  Vector2 scale{1, 1};
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width > 0 && height > 0) {
      scale = {input.ScreenSize().x / width, input.ScreenSize().y / height};
    }
  }
  return {x * scale.x, y * scale.y};
}

}  // namespace

SdlDevices::~SdlDevices() {
  for (const int id : controllers) {
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(id)) {
      SDL_GameControllerClose(controller);
    }
  }
}

void SdlDevices::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL repeats the key-down of a held key; only the first one is a change.
      if (event.key.repeat != 0) return;
      const bool down = event.type == SDL_KEYDOWN;
      const KeyCode key = static_cast<KeyCode>(event.key.keysym.sym);
      input.keyboard.Feed(key, down);
      const std::string name = Keyboard::NameOf(key);
      if (!name.empty()) Record(input, (down ? "press " : "release ") + name);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      HandleMouse(event, input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event, input);
      return;
    case SDL_WINDOWEVENT:
      // The lift of a finger held while the game lost focus would never come.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches(input);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      CancelTouches(input);
      return;
    default:
      HandleController(event, input);
  }
}

void SdlDevices::HandleMouse(const SDL_Event& event, Input& input) {
  if (event.type == SDL_MOUSEMOTION) {
    // Motion counts only between an accepted press and its release, as a hovering mouse has no
    // finger to move.
    if (!mouseHolds || event.motion.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 at = MouseToScreen(event.motion.windowID, event.motion.x, event.motion.y, input);
    input.SetPointerDevice(InputDevice::Mouse);
    if (input.touches.Move(0, at)) RecordTouch(input, "move", 0, at);
    return;
  }
  // Touch screens also send made-up mouse events; their fingers arrive on their own.
  if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
  const Vector2 at = MouseToScreen(event.button.windowID, event.button.x, event.button.y, input);
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // Drops a second press while the mouse holds its finger, and a release whose press was refused
  // or has been cancelled since.
  if (down == mouseHolds) return;
  input.SetPointerDevice(InputDevice::Mouse);
  if (down) {
    // A finger may hold id 0 already; the mouse then waits for its next click.
    mouseHolds = input.touches.Down(0, at);
    if (mouseHolds) RecordTouch(input, "down", 0, at);
  } else {
    mouseHolds = false;
    if (input.touches.Up(0, at)) RecordTouch(input, "up", 0, at);
  }
}

void SdlDevices::HandleFinger(const SDL_Event& event, Input& input) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is already finger 0
  // SDL gives finger positions as fractions of the window: 0.5 on a screen 1280 pixels wide is
  // 640.
  const Vector2 at{finger.x * input.ScreenSize().x, finger.y * input.ScreenSize().y};
  input.SetPointerDevice(InputDevice::Touch);
  if (event.type == SDL_FINGERDOWN) {
    if (fingers.contains(finger.fingerId)) return;
    const int id = FreeFinger(input);
    // SDL's finger ids can be large and arbitrary; the mapped id keeps the numbers small for the
    // game and the script.
    fingers[finger.fingerId] = id;
    if (input.touches.Down(id, at)) RecordTouch(input, "down", id, at);
    return;
  }
  const auto known = fingers.find(finger.fingerId);
  // Cancelled fingers have left the map, so their later moves and lifts end here.
  if (known == fingers.end()) return;
  const int id = known->second;
  if (event.type == SDL_FINGERMOTION) {
    if (input.touches.Move(id, at)) RecordTouch(input, "move", id, at);
  } else {
    // The id was copied out above because erasing destroys the map entry it came from.
    fingers.erase(known);
    if (input.touches.Up(id, at)) RecordTouch(input, "up", id, at);
  }
}

void SdlDevices::HandleController(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(event.cdevice.which, input);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(event.cdevice.which, input);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Newer SDL knows buttons past the d-pad (paddles, touchpads); the game reads none.
      if (event.cbutton.button >= PadButtonCount) return;
      const auto button = static_cast<PadButton>(event.cbutton.button);
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      if (!input.pads.FeedButton(event.cbutton.which, button, down)) return;
      Record(input, std::string(down ? "pad press " : "pad release ") + PadButtonName(button));
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.axis >= PadAxisCount) return;
      const auto axis = static_cast<PadAxis>(event.caxis.axis);
      // SDL's axis values run from -32768 to 32767, so the lowest one divides to slightly below -1
      // and needs the clamp.
      const float value = std::clamp(event.caxis.value / 32767.0f, -1.0f, 1.0f);
      if (!input.pads.FeedAxis(event.caxis.which, axis, value)) return;
      // A script names the axis the game reads, where there is one.
      const NamedAxis* named = input.Axes().ReadingStick(axis);
      // An inverted axis is written with the sign the game reads: a stick at -0.5 is recorded as
      // 0.5, and the pad verb turns it back on replay.
      const std::string action =
          named ? named->name + " " + FormatScriptNumber(named->inverted ? -value : value)
                : PadAxisName(axis) + " " + FormatScriptNumber(value);
      // Values are compared as two-decimal text, so a stick trembling between 0.501 and 0.504 adds
      // no further lines, though the pads still get each value. The key is the axis alone, not the
      // controller, as the script has a single pad.
      std::string& last = recordedAxes[event.caxis.axis];
      if (action != last) Record(input, "pad axis " + action);
      last = action;
      return;
    }
    default:
      return;
  }
}

void SdlDevices::CancelTouches(Input& input) {
  // CancelAll below ends the touches of the mouse, the screen and scripts together, so both
  // records of who holds what are emptied with it.
  mouseHolds = false;
  fingers.clear();
  // A script cannot cancel; lifting the finger where it was replays closest.
  for (const auto& [finger, at] : input.touches.CancelAll()) RecordTouch(input, "up", finger, at);
}

void SdlDevices::OpenController(int deviceIndex, Input& input) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  // The device index is good only for opening, since it can shift as devices come and go. The
  // instance id is the one that later button, axis and removal events carry.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL may announce a controller twice at start-up; opening it again only adds a reference.
  if (!controllers.insert(id).second) {
    SDL_GameControllerClose(controller);
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  input.pads.Connect(id, name ? name : "Controller");
  // A replay has one pad: it is there while any real one is.
  if (controllers.size() == 1) Record(input, "pad connect");
}

void SdlDevices::CloseController(int instanceId, Input& input) {
  // A device that was never opened here stops at this test, so its removal neither disconnects a
  // pad nor records anything.
  if (controllers.erase(instanceId) == 0) return;
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId)) {
    SDL_GameControllerClose(controller);
  }
  input.pads.Disconnect(instanceId);
  if (controllers.empty()) {
    // Forgetting the last values lets the first axis motion after a reconnect be recorded even if
    // it equals the one before the disconnect.
    recordedAxes.clear();
    Record(input, "pad disconnect");
  }
}

int SdlDevices::FreeFinger(const Input& input) {
  // With fingers 0 and 1 down the answer is 2; once 0 is lifted it is handed out again.
  int id = 0;
  while (input.touches.IsDown(id)) ++id;
  return id;
}

void SdlDevices::Record(Input& input, const std::string& action) {
  // The callback is optional; without one, input is fed but not recorded.
  if (input.OnPlayerAction) input.OnPlayerAction(action);
}

void SdlDevices::RecordTouch(Input& input, const char* change, int finger, Vector2 position) {
  // Recording in canvas units lets a replay on another screen size land on the same spot of the
  // canvas. On a 1920×1080 screen the scale is 1.5, so pixel (960, 540) is written as "640 360".
  const Vector2 at = ScriptCanvas(input.ScreenSize()).ToReference(position);
  Record(input, std::string("touch ") + change + " " + std::to_string(finger) + " " +
                    FormatScriptNumber(at.x) + " " + FormatScriptNumber(at.y));
}

}  // namespace engine
