/*
 * Plays timed touch, key and controller scripts against the input scene and checks the shared
 * table of held buttons after chosen frames. A script line is parsed into an action, a verb
 * applies it to the world's input, and the world then runs one frame in which the input components
 * write the table. That table is static and outlives a world, so each new scene helper empties it
 * first. Further tests cover wrong bindings, an absent camera, the switching of the controller
 * source and the axis value of a single button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/script_verbs.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/input/input_joystick_controller.hpp"
#include "game/input/input_touch_controller.hpp"
#include "game/input/input_touch_values.hpp"
#include "game/input/touch_controls.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// The input test scene on a 1280×720 screen: the buttons sit on the bottom row at these points.
//   BtnLeft 136 612   BtnRight 280 612   BtnA 1000 612   BtnB 1144 612   nothing 640 360
std::string ReadReal(const std::string& name) {
  // A file that cannot be opened gives an empty string here, not an error.
  std::ifstream in(std::string(CONE_RESCUE_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input scene with the game's own settings, driven frame by frame by an input script.
// Besides the devices' verbs: "cancel" loses the screen, "joystick" enables the controller
// source as the level does when a controller is connected, "reload" starts the scene again.
class InputScene {
 public:
  explicit InputScene(const std::string& scene = ReadReal("scenes/InputTesting.json"))
      : data{{{"project.json", ReadReal("project.json")}, {"scenes/InputTesting.json", scene}}} {
    // Has to come before the load below, because the first touch source fills the table and a
    // later one keeps the values it finds.
    InputTouchValues::Controls.clear();  // a fresh run of the program
    engine::AddKeyVerbs(verbs);
    engine::AddTouchVerbs(verbs);
    engine::AddPadVerbs(verbs);
    verbs.Add("cancel", [](engine::World& w, const engine::ScriptAction&) {
      w.GetInput().touches.CancelAll();
    });
    verbs.Add("joystick", [](engine::World& w, const engine::ScriptAction&) {
      w.Find("Input")->GetComponent<InputJoystickController>()->SetEnabled(true);
    });
    verbs.Add("reload",
              [](engine::World& w, const engine::ScriptAction&) { w.LoadScene("InputTesting"); });
    world.LoadScene("InputTesting");
    world.Frame(1.0 / 60);  // the scene comes in at this frame's end
  }

  // Replaces the script but leaves the frame counter alone, so script frames count from the
  // helper's creation and not from this call.
  void Play(const std::string& text) {
    script = engine::InputScript::Parse(text, "case", fixture.log);
  }
  void RunFrame() {
    // Actions go in before the world's frame, so a check after frame 2 already sees the effect of
    // an action scripted for frame 2.
    for (const engine::ScriptAction& action : script.TakeFrame(frame)) verbs.Run(world, action);
    world.Frame(1.0 / 60);
    ++frame;
  }

  TempDataFolder data;
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  // Touches are matched to buttons through the physics world, so it has to exist while frames run,
  // even though no test uses it by name.
  engine::PhysicsWorld physics{world};
  engine::ScriptVerbs verbs;
  engine::InputScript script;
  // The number of the next frame to run. After frame 2 has run it holds 3.
  long frame = 0;
};

struct Check {
  long frame;  // after this frame has run
  const char* key;
  bool held;
};

// One script with the table values expected along the way. The info lines are compared as a whole,
// so a case that lists none also demands that nothing was logged.
struct InputCase {
  const char* name;
  const char* script;
  std::vector<Check> checks;
  std::vector<std::string> infos = {};
};

TEST(InputControllers, WriteTheControlStateTableAsEachDeviceDemands) {
  // Devices share one table and the last write counts. In the sliding case the finger moves from
  // BtnLeft to BtnRight in frame 2, presses BtnRight only when it rests in frame 3 and releases it
  // in frame 4, while BtnLeft is still held in frame 6. A held Left key rewrites its value each
  // frame, so a finger lifting in frame 2 cannot clear BtnLeft. The X key writes only on its
  // press, so the same lift does clear BtnA, and it stays cleared in frame 3 with X still down.
  const std::vector<InputCase> cases = {
      {"a finger lifting over its button releases it",
       "0 touch down 0 280 612\n2 touch up 0 280 612",
       {{0, "BtnRight", true}, {1, "BtnRight", true}, {2, "BtnRight", false}}},
      {"a finger sliding off onto nothing releases at once",
       "0 touch down 0 280 612\n2 touch move 0 640 360",
       {{1, "BtnRight", true}, {2, "BtnRight", false}}},
      {"a finger sliding onto another button presses it only at rest, the first stays held",
       "0 touch down 0 136 612\n2 touch move 0 280 612\n4 touch up 0 280 612",
       {{2, "BtnLeft", true},
        {2, "BtnRight", false},
        {3, "BtnRight", true},
        {4, "BtnRight", false},
        {6, "BtnLeft", true}}},
      {"a third finger presses but never releases, and an empty screen changes nothing",
       "0 touch down 2 1000 612\n2 touch up 2 1000 612",
       {{0, "BtnA", true}, {2, "BtnA", true}, {8, "BtnA", true}}},
      {"two fingers hold two buttons and each lift releases its own",
       "0 touch down 0 280 612\n0 touch down 1 1144 612\n2 touch up 1 1144 612\n"
       "4 touch up 0 280 612",
       {{1, "BtnRight", true},
        {1, "BtnB", true},
        {2, "BtnB", false},
        {2, "BtnRight", true},
        {4, "BtnRight", false}}},
      {"a cancelled touch is reported and released",
       "0 touch down 0 1000 612\n2 cancel",
       {{1, "BtnA", true}, {2, "BtnA", false}},
       {"Cancelado"}},
      {"a held direction key writes true on every frame, its release false once",
       "0 press Left\n0 touch down 0 136 612\n2 touch up 0 136 612\n4 release Left\n"
       "6 touch down 2 136 612\n7 touch up 2 136 612",
       {{2, "BtnLeft", true}, {4, "BtnLeft", false}, {6, "BtnLeft", true}, {9, "BtnLeft", true}}},
      {"attack and jump keys write only on the press and on the release",
       "0 press X\n0 press Space\n0 touch down 0 1000 612\n0 touch down 1 1144 612\n"
       "2 touch up 0 1000 612\n2 touch up 1 1144 612\n4 release Space",
       {{0, "BtnA", true}, {2, "BtnA", false}, {3, "BtnA", false}, {4, "BtnB", false}}},
      {"the stick rewrites both directions on every frame, centred as false",
       "0 pad connect\n0 joystick\n0 pad axis Horizontal -1\n2 pad axis Horizontal 0.5\n"
       "4 pad axis Horizontal 0\n5 touch down 2 136 612",
       {{1, "BtnLeft", true},
        {1, "BtnRight", false},
        {2, "BtnRight", true},
        {2, "BtnLeft", false},
        {4, "BtnRight", false},
        {5, "BtnLeft", false}}},
      {"controller attack and jump follow the press and the release",
       "0 pad connect\n0 joystick\n1 pad press X\n1 pad press A\n3 pad release A",
       {{1, "BtnA", true}, {1, "BtnB", true}, {3, "BtnB", false}, {5, "BtnA", true}}},
      {"a second level keeps the values the first left",
       "0 touch down 2 1000 612\n2 touch up 2 1000 612\n4 reload",
       {{6, "BtnA", true}, {6, "BtnB", false}}},
  };
  for (const InputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps keys, fingers and the frame counter of one script out of the
    // next.
    InputScene scene;
    scene.Play(c.script);
    // Checks must be listed in rising frame order, as frames only run forward. Going from a check
    // at frame 0 to one at frame 2 runs frames 1 and 2, and a second check at frame 2 runs none.
    for (const Check& check : c.checks) {
      while (scene.frame <= check.frame) scene.RunFrame();
      EXPECT_EQ(InputTouchValues::IsHeld(check.key), check.held)
          << check.key << " after frame " << check.frame;
    }
    // The first touch source filled the table with the four buttons and nothing ever adds more.
    EXPECT_EQ(InputTouchValues::Controls.size(), 4u);
    EXPECT_EQ(scene.fixture.infos, c.infos);
    EXPECT_TRUE(scene.fixture.errors.empty()) << ::testing::PrintToString(scene.fixture.errors);
  }
}

TEST(InputControllers, UnknownBindingsAndAMissingCameraGiveOneErrorLineEach) {
  std::string text = ReadReal("scenes/InputTesting.json");
  // Changes the first match only. The text must be present, since replacing at a position that was
  // not found throws.
  const auto rebind = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  rebind("\"LeftButton\": \"Left\"", "\"LeftButton\": \"Lefty\"");
  rebind("\"JumpButton\": \"A\"", "\"JumpButton\": \"Q\"");
  // One replacement does two things: the camera object loses its tag and is switched off as well.
  rebind("\"tag\": \"MainCamera\",", "\"active\": false,");
  InputScene scene(text);
  scene.Play("0 touch down 0 280 612\n0 press Left");
  // Three frames run, yet each error is expected once, so the components must not repeat their
  // complaint every frame.
  for (int i = 0; i < 3; ++i) scene.RunFrame();
  EXPECT_EQ(scene.fixture.errors,
            (std::vector<std::string>{
                "Input: InputKeyboardController.LeftButton: no key named \"Lefty\"",
                "Input: InputJoystickController.JumpButton: no controller button named \"Q\"",
                "Input: InputTouchController: no camera to place touches",
                "BtnLeft: TouchControls: no camera or physics world"}));
  // Both inputs of the script come to nothing: the Left key because its binding was renamed, the
  // finger on BtnRight because no camera can place it.
  EXPECT_FALSE(InputTouchValues::IsHeld("BtnLeft"));
  EXPECT_FALSE(InputTouchValues::IsHeld("BtnRight"));
}

// The test scenes have no level controller: the switch keeps the controller source with the
// connection, and a controller unplugged mid-press leaves nothing held.
TEST(ControllerSourceSwitch, RunsTheControllerSourceOnlyWhileAControllerIsConnected) {
  std::string text = ReadReal("scenes/InputTesting.json");
  const std::string first = R"("type": "InputTouchValues")";
  // Closes the new component's braces and opens another pair for the old one, so the switch is
  // listed directly before InputTouchValues on the same object.
  text.replace(text.find(first), first.size(), R"("type": "ControllerSourceSwitch" }, { )" + first);
  InputScene scene(text);
  // Stays valid for the whole test because the script never reloads the scene.
  const auto* controller = scene.world.Find("Input")->GetComponent<InputJoystickController>();
  scene.Play(
      "0 press Right\n3 release Right\n"
      "4 pad connect\n4 pad axis Horizontal 1\n5 pad press A\n"
      "7 pad disconnect\n9 press Left\n");
  // In frame 7 the stick is still at 1 and A was never released, yet BtnRight and BtnB must read
  // false, so the switch clears them when the controller goes. In frame 9 the Left key works as
  // before, which shows that only the controller source was turned off.
  const std::vector<std::tuple<long, bool, bool, bool, bool>> checks = {
      // after frame, source on, BtnRight, BtnLeft, BtnB
      {2, false, true, false, false},  // a key held without a controller stays held
      {5, true, true, false, true},
      {7, false, false, false, false},
      {9, false, false, true, false},
  };
  for (const auto& [frame, on, right, left, jump] : checks) {
    while (scene.frame <= frame) scene.RunFrame();
    EXPECT_EQ(controller->IsEnabled(), on) << frame;
    EXPECT_EQ(InputTouchValues::IsHeld("BtnRight"), right) << frame;
    EXPECT_EQ(InputTouchValues::IsHeld("BtnLeft"), left) << frame;
    EXPECT_EQ(InputTouchValues::IsHeld("BtnB"), jump) << frame;
  }
  EXPECT_TRUE(scene.fixture.errors.empty()) << ::testing::PrintToString(scene.fixture.errors);
}

// Looks at the axis that BtnLeft's own component works out, not at the shared table.
TEST(TouchControls, RestingFingersSetTheAxisAndTheLaterListedWins) {
  InputScene scene;
  const auto axis = [&scene] {
    return scene.world.Find("BtnLeft")->GetComponent<TouchControls>()->HorizontalAxis;
  };
  scene.Play(
      "0 touch down 0 136 612\n0 touch down 1 280 612\n"  // began: nothing yet
      "2 touch up 1 280 612\n"
      "4 touch move 0 640 360\n6 touch up 0 640 360");
  // In frame 0 both fingers have only begun, so the axis is 0. In frame 1 both rest and the second
  // one, on BtnRight, decides: 1. Its lift in frame 2 sets 0 even though the first finger still
  // rests on BtnLeft, and frame 3 gives that finger's -1. Sliding onto nothing and lifting there
  // changes nothing, so -1 is still there in frame 7.
  const std::vector<std::tuple<long, float>> expected = {{0, 0}, {1, 1}, {2, 0}, {3, -1}, {7, -1}};
  for (const auto& [frame, value] : expected) {
    while (scene.frame <= frame) scene.RunFrame();
    EXPECT_EQ(axis(), value) << "after frame " << frame;
  }
}

}  // namespace
