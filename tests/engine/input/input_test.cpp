/*
 * Drives Input and GamePads with fed device changes and checks what game code reads after
 * BeginFrame. Feeds are gathered between frames and show up together when the next one starts, so
 * each test feeds first, begins a frame and then reads. The cases cover the dead zone, several
 * controllers merged into one, and which device counts as used last.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int Pad = Input::VirtualPad;

TEST(Input, NamedAxesReadTheStickOutsideTheDeadZoneAndTheDPadOverIt) {
  struct Case {
    const char* axis;
    PadAxis stick;
    float value;
    std::vector<PadButton> held;
    float expected;
  };
  // A value beyond the dead zone passes through without rescaling: 0.6 stays 0.6. One held
  // direction button overrides the stick with a full -1 or 1, but opposite buttons cancel each
  // other and the stick's 0.3 shows again.
  const Case cases[] = {
      {"Horizontal", PadAxis::LeftX, 0.6f, {}, 0.6f},
      {"Horizontal", PadAxis::LeftX, -0.15f, {}, 0},  // inside the dead zone
      {"Horizontal", PadAxis::LeftX, 0.2f, {}, 0},    // its edge still counts as rest
      {"Horizontal", PadAxis::LeftX, 0.3f, {PadButton::DPadLeft}, -1},
      {"Horizontal", PadAxis::LeftX, 0.3f, {PadButton::DPadLeft, PadButton::DPadRight}, 0.3f},
      {"Horizontal", PadAxis::RightX, 0.9f, {}, 0},   // another stick
      {"Vertical", PadAxis::LeftY, -0.8f, {}, 0.8f},  // sticks read down as positive
      {"Vertical", PadAxis::LeftY, 0, {PadButton::DPadUp}, 1},
      {"Jump", PadAxis::LeftX, 1, {}, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.axis) + " " + std::to_string(test.value));
    // A new Input for each case keeps held buttons and stick positions from leaking into the next
    // one.
    Input input;
    ASSERT_TRUE(input.pads.Connect(Pad, "Script Controller"));
    input.pads.FeedAxis(Pad, test.stick, test.value);
    for (PadButton button : test.held) input.pads.FeedButton(Pad, button, true);
    EXPECT_EQ(input.GetAxisRaw(test.axis), 0);  // nothing before the frame starts
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.GetAxisRaw(test.axis), test.expected);
  }
}

TEST(Input, UnknownAxisIsReportedOnce) {
  Logger log;
  std::vector<std::string> errors;
  log.AddSink([&](LogLevel, const std::string& text) { errors.push_back(text); });
  Input input;
  // The empty section gives the default axes, which hold no "Jump", and hands over the logger that
  // the report goes to.
  input.Configure(nlohmann::json::object(), log);
  input.GetAxisRaw("Jump");
  input.GetAxisRaw("Jump");
  EXPECT_EQ(errors,
            (std::vector<std::string>{"input: no axis named \"Jump\" (project.json: input.axes)"}));
}

TEST(Input, ControllersReadAsOneAndLetGoWhenUnplugged) {
  GamePads pads;
  pads.Connect(3, "Pad Three");
  pads.Connect(7, "Pad Seven");
  EXPECT_FALSE(pads.Connect(3, "again"));
  EXPECT_FALSE(pads.FeedButton(9, PadButton::A, true));  // never connected
  pads.FeedButton(3, PadButton::A, true);
  pads.BeginFrame();
  EXPECT_EQ(pads.ConnectedNames(), (std::vector<std::string>{"Pad Three", "Pad Seven"}));
  EXPECT_TRUE(pads.GetButtonDown(PadButton::A));
  // One pad takes over A in the same frame as the other lets go. The merged button is held before
  // and after, so neither a press nor a release may show.
  pads.FeedButton(7, PadButton::A, true);  // held already by the other pad
  pads.FeedButton(3, PadButton::A, false);
  pads.BeginFrame();
  EXPECT_FALSE(pads.GetButtonDown(PadButton::A));
  EXPECT_FALSE(pads.GetButtonUp(PadButton::A));
  EXPECT_TRUE(pads.GetButton(PadButton::A));
  pads.FeedAxis(3, PadAxis::LeftX, -0.4f);
  pads.FeedAxis(7, PadAxis::LeftX, 3);  // clamped
  pads.BeginFrame();
  // The sticks are not added up: -0.4 and the clamped 1 would give 0.6, but the reading is 1.
  EXPECT_FLOAT_EQ(pads.GetAxis(PadAxis::LeftX), 1);
  pads.Disconnect(7);
  pads.BeginFrame();
  // Pad 7 was the only one still holding A, so pulling it out counts as a release, and the axis
  // falls back to pad 3's -0.4.
  EXPECT_TRUE(pads.GetButtonUp(PadButton::A));
  EXPECT_FALSE(pads.GetButton(PadButton::A));
  EXPECT_FLOAT_EQ(pads.GetAxis(PadAxis::LeftX), -0.4f);
  EXPECT_EQ(pads.ConnectedNames(), (std::vector<std::string>{"Pad Three"}));
}

TEST(Input, ButtonPressedAndReleasedInOneFrameShowsBoth) {
  GamePads pads;
  pads.Connect(0, "Pad");
  pads.FeedButton(0, PadButton::Start, true);
  pads.FeedButton(0, PadButton::Start, false);
  // The press and the release are remembered apart from the held state. Comparing only the state
  // at the two frame starts would miss this tap.
  pads.BeginFrame();
  EXPECT_TRUE(pads.GetButtonDown(PadButton::Start));
  EXPECT_TRUE(pads.GetButtonUp(PadButton::Start));
  EXPECT_FALSE(pads.GetButton(PadButton::Start));
}

TEST(Input, LastDeviceIsTheOneUsedLast) {
  struct Step {
    const char* use;
    InputDevice expected;
  };
  // The steps share one Input, so their order matters. The stick stays at -0.7 after its step, yet
  // touch takes over later: a position merely held is not new use. The noise of 0.1 lies within
  // the dead zone and does not count.
  const Step steps[] = {
      {"", InputDevice::None},        {"stick noise", InputDevice::None},
      {"key", InputDevice::Keyboard}, {"stick", InputDevice::Controller},
      {"", InputDevice::Controller},  // stays until something else is used
      {"touch", InputDevice::Touch},  {"button", InputDevice::Controller},
      {"mouse", InputDevice::Mouse},
  };
  Input input;
  input.pads.Connect(Pad, "Pad");
  int finger = 0;
  for (const Step& step : steps) {
    const std::string use = step.use;
    if (use == "stick noise") input.pads.FeedAxis(Pad, PadAxis::LeftX, 0.1f);
    if (use == "key") input.keyboard.Feed(Keyboard::FromName("Space"), true);
    if (use == "stick") input.pads.FeedAxis(Pad, PadAxis::LeftY, -0.7f);
    if (use == "button") input.pads.FeedButton(Pad, PadButton::B, true);
    if (use == "touch" || use == "mouse") {
      input.SetPointerDevice(use == "touch" ? InputDevice::Touch : InputDevice::Mouse);
      // Earlier fingers are never lifted, and a finger that is already down cannot go down again,
      // so each step takes a new number.
      input.touches.Down(finger++, {1, 1});
    }
    input.BeginFrame();
    EXPECT_EQ(input.LastDevice(), step.expected) << use;
  }
}

}  // namespace
}  // namespace engine
