/*
 * Checks that the on-screen buttons disappear when a controller is used and return with the next
 * touch. A script drives the devices frame by frame, and after chosen frames the test compares
 * which objects are active in the hierarchy. The hiding component sits on the parent object, which
 * has to stay active itself while its children are switched off. Objects outside that parent must
 * not change at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/script_verbs.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// Two buttons under the hiding parent, one with an icon of its own, and an object beside
// them that must never be touched.
constexpr const char* ButtonsScene = R"({ "objects": [
  { "name": "Buttons", "components": [ { "type": "OnScreenButtonsVisibility" } ],
    "children": [
      { "name": "BtnLeft", "children": [ { "name": "Icon" } ] },
      { "name": "BtnB" } ] },
  { "name": "Beside" } ] })";

// Besides the devices' verbs: "pause" switches BtnB off as another part of the game would,
// "reload" starts the scene again.
class ButtonsWorld {
 public:
  ButtonsWorld() {
    engine::AddKeyVerbs(verbs);
    engine::AddTouchVerbs(verbs);
    engine::AddPadVerbs(verbs);
    // Bypasses the hiding component, so a case can tell whether that component switches buttons on
    // again without cause.
    verbs.Add("pause", [](engine::World& w, const engine::ScriptAction&) {
      w.Find("BtnB")->SetActive(false);
    });
    verbs.Add("reload",
              [](engine::World& w, const engine::ScriptAction&) { w.LoadScene("Buttons"); });
    world.LoadScene("Buttons");
    world.Frame(1.0 / 60);  // the scene comes in at this frame's end
  }

  void Play(const std::string& text) {
    script = engine::InputScript::Parse(text, "case", fixture.log);
  }
  // Runs up to and including the given frame, and does nothing if that frame has already run. The
  // counter afterwards names the next frame, so calls must come with rising numbers.
  void RunUntil(long last) {
    for (; frame <= last; ++frame) {
      for (const engine::ScriptAction& action : script.TakeFrame(frame)) verbs.Run(world, action);
      world.Frame(1.0 / 60);
    }
  }
  // The search has to include inactive objects, as a plain one could miss a hidden button. The
  // result also depends on the parents: Icon counts as inactive as soon as BtnLeft is off. An
  // unknown name gives false.
  bool Active(const char* name) const {
    const engine::GameObject* object = world.FindIncludingInactive(name);
    return object && object->ActiveInHierarchy();
  }

  TempDataFolder data{{{"scenes/Buttons.json", ButtonsScene}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  engine::ScriptVerbs verbs;
  engine::InputScript script;
  long frame = 0;
};

// Expected state of the two buttons. The value for BtnLeft is applied to its Icon child too.
struct Shown {
  long frame;  // after this frame has run
  bool left;
  bool b;
};

struct VisibilityCase {
  const char* name;
  const char* script;
  std::vector<Shown> checks;
};

TEST(OnScreenButtonsVisibility, HideForTheControllerAndComeBackOnTheNextTouch) {
  // The buttons change only when the device in use changes. In the pause case touch is in use from
  // frame 0 and BtnB is switched off in frame 2. The finger lifting in frame 6 is still touch, so
  // BtnB stays off in frame 7. In the last case the scene starts again in frame 3 with no new
  // input, and the buttons must be hidden by frame 5, so the last device used is remembered beyond
  // the scene.
  const std::vector<VisibilityCase> cases = {
      {"nothing used yet, and keys alone, leave the buttons shown",
       "2 press Space\n3 release Space",
       {{0, true, true}, {4, true, true}}},
      {"a controller button hides them, a touch brings them back",
       "0 pad connect\n2 pad press A\n3 pad release A\n6 touch down 0 640 360\n"
       "7 touch up 0 640 360",
       {{1, true, true}, {2, false, false}, {5, false, false}, {6, true, true}, {9, true, true}}},
      {"a stick past the dead zone hides them; keys after it change nothing",
       "0 pad connect\n2 pad axis Horizontal -1\n4 pad axis Horizontal 0\n5 press Left\n"
       "6 release Left",
       {{2, false, false}, {8, false, false}}},
      {"a button switched off elsewhere stays off while the device does not change",
       "0 touch down 0 640 360\n2 pause\n6 touch up 0 640 360",
       {{1, true, true}, {2, true, false}, {7, true, false}}},
      {"a scene that starts after controller use starts hidden",
       "0 pad connect\n1 pad press A\n3 reload",
       {{5, false, false}}},
  };
  for (const VisibilityCase& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonsWorld scene;
    scene.Play(c.script);
    for (const Shown& check : c.checks) {
      scene.RunUntil(check.frame);
      EXPECT_EQ(scene.Active("BtnLeft"), check.left) << "after frame " << check.frame;
      EXPECT_EQ(scene.Active("Icon"), check.left) << "after frame " << check.frame;
      EXPECT_EQ(scene.Active("BtnB"), check.b) << "after frame " << check.frame;
      // Also holds while the buttons are hidden: switching off the parent would hide them too, but
      // this line would then fail.
      EXPECT_TRUE(scene.Active("Buttons"));
      EXPECT_TRUE(scene.Active("Beside"));
    }
    EXPECT_TRUE(scene.fixture.errors.empty()) << ::testing::PrintToString(scene.fixture.errors);
  }
}

}  // namespace
