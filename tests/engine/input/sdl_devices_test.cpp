/*
 * Hands SDL events to Input and checks the touches, keys and controllers that result. Small
 * builders make the mouse, finger and key events, while the controller test lets SDL produce its
 * own through a virtual joystick. One test records a session to a file and plays it back as a
 * script, which ties the event handling, the recorder and the script verbs together: all three
 * must agree on frame numbers and canvas coordinates.
 */
#include "engine/input/sdl_devices.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_recorder.hpp"
#include "engine/input/script_verbs.hpp"
#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace engine {
namespace {

// SDL_Event is a union, so the builder must fill the member that belongs to the type: motion and
// button events lay out their fields differently. The rest stays zero, including `which`, so the
// event does not look as if it came from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
    // Each motion claims that the left button is held. A motion is therefore ignored in the tests
    // for lack of an earlier press, not because of this field.
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. The default
// device differs from SDL_MOUSE_TOUCHID, which marks touches that SDL makes out of mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = device;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Only the key code is filled in; the scancode and the repeat flag stay zero.
SDL_Event Key(Uint32 type, const char* name) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = SDL_GetKeyFromName(name);
  return event;
}

TEST(SdlDevices, TheMouseLeftButtonIsFingerZero) {
  Input input;
  SDL_Event touchMouse = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
  // SDL also sends mouse events made from touches, marked with this id. Taking them as well would
  // count one finger twice.
  touchMouse.button.which = SDL_TOUCH_MOUSEID;
  for (const SDL_Event& ignored :
       {Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        touchMouse}) {
    input.HandleSdlEvent(ignored);
  }
  input.BeginFrame();
  EXPECT_TRUE(input.touches.Touches().empty());

  input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  input.BeginFrame();
  ASSERT_NE(input.touches.Find(0), nullptr);
  EXPECT_EQ(input.touches.Find(0)->phase, TouchPhase::Began);
  EXPECT_EQ(input.LastDevice(), InputDevice::Mouse);
  input.HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 110, 40));
  input.BeginFrame();
  EXPECT_EQ(input.touches.Find(0)->phase, TouchPhase::Moved);
  // The delta runs from the last frame's position: 110 - 100 = 10 and 40 - 50 = -10.
  EXPECT_EQ(input.touches.Find(0)->delta, (Vector2{10, -10}));
  input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 110, 40));
  input.HandleSdlEvent(Mouse(SDL_MOUSEMOTION, 300, 300));  // no longer held: not a touch
  input.BeginFrame();
  EXPECT_EQ(input.touches.Find(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(input.touches.Find(0)->position, (Vector2{110, 40}));
}

TEST(SdlDevices, FingersGetSmallIdsInOrderOfArrival) {
  Input input;
  input.SetScreenSize(800, 400);
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 42, 0.25f, 1));
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0, 0, SDL_MOUSE_TOUCHID));  // made from the mouse
  input.BeginFrame();
  ASSERT_EQ(input.touches.Touches().size(), 2u);
  // Fractions are scaled by the screen size: 0.5 * 800 = 400 and 0.5 * 400 = 200. The ids 0 and 1
  // follow arrival, not the size of SDL's own ids.
  EXPECT_EQ(input.touches.Find(0)->position, (Vector2{400, 200}));
  EXPECT_EQ(input.touches.Find(1)->position, (Vector2{200, 400}));
  EXPECT_EQ(input.LastDevice(), InputDevice::Touch);

  input.HandleSdlEvent(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
  // This frame shows the end of finger 0. Its number is then free for the next finger, while
  // finger 1 keeps its own.
  input.BeginFrame();
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 555, 0.1f, 0.1f));  // takes the freed id
  input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 42, 0.5f, 1));
  input.BeginFrame();
  EXPECT_EQ(input.touches.Find(0)->phase, TouchPhase::Began);
  EXPECT_EQ(input.touches.Find(0)->position, (Vector2{80, 40}));
  EXPECT_EQ(input.touches.Find(1)->phase, TouchPhase::Moved);
}

TEST(SdlDevices, LosingFocusCancelsEveryTouch) {
  Input input;
  std::vector<std::string> recorded;
  // The callback receives each action in the wording of the input script, without a frame number.
  input.OnPlayerAction = [&](const std::string& action) { recorded.push_back(action); };
  input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));
  input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  input.BeginFrame();
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.HandleSdlEvent(focusLost);
  input.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 700, 300));  // comes back later: nothing to lift
  input.BeginFrame();
  ASSERT_EQ(input.touches.Touches().size(), 2u);
  for (const Touch& touch : input.touches.Touches()) {
    EXPECT_EQ(touch.phase, TouchPhase::Cancelled);
    EXPECT_EQ(touch.position, (Vector2{640, 360}));
  }
  // The cancelled touches are recorded as plain lifts at their last position, since the script's
  // touch verb knows only down, move and up. The late mouse release adds nothing.
  EXPECT_EQ(recorded, (std::vector<std::string>{"touch down 0 640 360", "touch down 1 640 360",
                                                "touch up 0 640 360", "touch up 1 640 360"}));
}

// A state of the devices that a replay must reproduce frame by frame.
std::string Snapshot(const Input& input) {
  std::ostringstream out;
  for (const char* key : {"Right", "Space", "Left Shift"}) {
    out << key << (input.keyboard.GetKey(Keyboard::FromName(key)) ? "+ " : "- ");
  }
  for (const Touch& touch : input.touches.Touches()) {
    // Positions are rounded to whole pixels because the recording keeps two decimals of canvas
    // units. Pixel 1000 is written as 666.67 and comes back as 1000.005, which an exact comparison
    // would reject.
    out << "f" << touch.fingerId << ":" << static_cast<int>(touch.phase) << "@"
        << std::lround(touch.position.x) << "," << std::lround(touch.position.y) << " ";
  }
  return out.str();
}

TEST(SdlDevices, RecordedSessionReplaysTheSameInput) {
  TempDataFolder folder;
  // What the player does before each frame.
  const std::vector<std::vector<SDL_Event>> session = {
      {Key(SDL_KEYDOWN, "Right")},
      {},
      {Mouse(SDL_MOUSEBUTTONDOWN, 960, 540), Key(SDL_KEYDOWN, "Left Shift")},
      {Mouse(SDL_MOUSEMOTION, 1000, 500), Finger(SDL_FINGERDOWN, 77, 0.75f, 0.25f)},
      {Key(SDL_KEYUP, "Right"), Mouse(SDL_MOUSEBUTTONUP, 1000, 500), Key(SDL_KEYDOWN, "Space")},
      {Finger(SDL_FINGERUP, 77, 0.75f, 0.25f)},
      {},
  };
  std::vector<std::string> played;
  {
    // The scope ends the recorder before the file is read back. Declared last, it is also
    // destroyed before the input and the clock it works with.
    Input input;
    input.SetScreenSize(1920, 1080);
    GameTime time;
    InputRecorder recorder(time);
    ASSERT_TRUE(recorder.Record(input, folder.Path("session.txt").string()));
    for (const auto& events : session) {
      // The events of a frame arrive before the clock and the input move on; the group at index 3
      // is recorded as frame 3.
      for (const SDL_Event& event : events) input.HandleSdlEvent(event);
      time.BeginFrame(1.0 / 60);
      input.BeginFrame();
      played.push_back(Snapshot(input));
    }
  }
  const std::string text = folder.Read("session.txt");
  // The screen is 1.5 times the canvas, so (1000, 500) is written as (666.67, 333.33). The line
  // breaks on both sides make sure that the whole line matches.
  EXPECT_NE(text.find("\n3 touch move 0 666.67 333.33\n"), std::string::npos) << text;

  RecorderWorld replay(folder.Root());
  // The replay needs the screen size of the recording: another size would map the canvas positions
  // to other pixels.
  replay.world->GetInput().SetScreenSize(1920, 1080);
  ScriptVerbs verbs;
  AddKeyVerbs(verbs);
  AddTouchVerbs(verbs);
  InputScript script = InputScript::Parse(text, "session.txt", replay.log);
  std::vector<std::string> replayed;
  // Frames without events are played too, because `played` holds one snapshot for each group, and
  // a touch's phase changes even when nothing is fed.
  for (long frame = 0; frame < static_cast<long>(session.size()); ++frame) {
    for (const ScriptAction& action : script.TakeFrame(frame)) verbs.Run(*replay.world, action);
    replay.world->Frame(1.0 / 60);
    replayed.push_back(Snapshot(replay.world->GetInput()));
  }
  EXPECT_EQ(replayed, played);
  EXPECT_TRUE(replay.errors.empty());
}

// SDL's virtual joystick stands in for a controller being plugged in, used and pulled out.
TEST(SdlDevices, ControllersArePluggedInAndOut) {
  // A machine where SDL cannot start its controller support skips the test instead of failing it.
  if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
  // The update makes SDL look at the devices and queue what changed, the loop empties that queue
  // into the input, and BeginFrame makes the result readable. Each change to the virtual stick
  // needs one such round before it can be checked.
  const auto pump = [](Input& input) {
    SDL_GameControllerUpdate();
    for (SDL_Event event; SDL_PollEvent(&event);) input.HandleSdlEvent(event);
    input.BeginFrame();
  };
  {
    Input input;
    std::vector<std::string> recorded;
    input.OnPlayerAction = [&](const std::string& action) { recorded.push_back(action); };
    pump(input);
    // Controllers already attached to the machine are counted first, so the later checks compare
    // with this number and not with zero.
    const std::size_t before = input.pads.ConnectedNames().size();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, PadAxisCount,
                                                 PadButtonCount, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pump(input);
    ASSERT_EQ(input.pads.ConnectedNames().size(), before + 1);

    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    // -32768 is the lowest raw value and must read as exactly -1. Dividing it by 32767 alone would
    // give about -1.00003 and fail the check.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pump(input);
    EXPECT_TRUE(input.pads.GetButtonDown(PadButton::A));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), -1);
    EXPECT_EQ(input.LastDevice(), InputDevice::Controller);

    // The device index and the instance id are different numbers, and pads are known by the
    // latter. It has to be read before the stick is closed.
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    pump(input);
    EXPECT_EQ(input.pads.ConnectedNames().size(), before);
    EXPECT_FALSE(input.pads.IsConnected(id));
    EXPECT_TRUE(input.pads.GetButtonUp(PadButton::A));
    if (before == 0) {  // no real controller on this machine: the recording is all ours
      ASSERT_EQ(recorded.size(), 6u);
      EXPECT_EQ(recorded.front(), "pad connect");
      EXPECT_EQ(recorded.back(), "pad disconnect");
      // SDL lets go of what was held before it reports the removal.
      EXPECT_THAT(std::vector<std::string>(recorded.begin() + 1, recorded.end() - 1),
                  ::testing::UnorderedElementsAre("pad press A", "pad axis Horizontal -1",
                                                  "pad release A", "pad axis Horizontal 0"));
    }
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace engine
