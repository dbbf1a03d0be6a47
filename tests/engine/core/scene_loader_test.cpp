/*
 * Writes scenes and templates into a temporary folder, loads them through a world and checks the
 * objects built and the errors logged. Bad data comes in two kinds: a fault within one object,
 * which costs one error while the rest of the scene loads, and an unusable file, which leaves the
 * running scene in place. A load takes effect in the Frame() after LoadScene(), so the checks
 * follow that frame. The last test uses the component registry directly, without a scene.
 */
#include <gtest/gtest.h>

#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// A good object beside every broken one: loading must skip only what is broken.
std::string SceneWith(const std::string& brokenObject) {
  // The broken object goes first, so Good is reached only if loading carries on after the error.
  // The argument must be one complete JSON object without a trailing comma.
  return R"({ "objects": [ )" + brokenObject +
         R"(, { "name": "Good", "components": [ { "type": "Recorder", "Label": "good" } ] } ] })";
}

// scene is the text of a whole scene file, and expectedError is the start of the error line. name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BadDataCase {
  const char* name;
  std::string scene;
  std::string expectedError;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadDataCase. Without it a failure would print the bytes of the struct.
void PrintTo(const BadDataCase& c, std::ostream* out) { *out << c.name; }

class SceneLoaderErrors : public ::testing::TestWithParam<BadDataCase> {};

TEST_P(SceneLoaderErrors, OneErrorLineNamesFileObjectAndFieldAndTheRestLoads) {
  const BadDataCase& c = GetParam();
  TempDataFolder data{{{"scenes/Level.json", c.scene}}};
  RecorderWorld fixture(data.Root());
  fixture.world->LoadScene("Level");
  fixture.world->Frame(0.01);
  // Stops the test when the count is wrong, because the next line reads the first error. The count
  // also fails if one fault is reported twice.
  ASSERT_EQ(fixture.errors.size(), 1u) << ::testing::PrintToString(fixture.errors);
  // Finding the text at position 0 makes this a prefix check, so what follows it, such as the
  // details after "cannot open", is left free.
  EXPECT_EQ(fixture.errors[0].find(c.expectedError), 0u) << fixture.errors[0];
  engine::GameObject* good = fixture.world->Find("Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->GetComponent<Recorder>()->Label, "good");
}

// Messages run from file to object to field. Nested objects are given by their path, as in
// Broken/Child, and components without a known type by their index from 0. A template that cannot
// be placed yields no object to name, so its error says "(top level)".
INSTANTIATE_TEST_SUITE_P(
    BadData, SceneLoaderErrors,
    ::testing::Values(
        BadDataCase{"UnknownComponentType",
                    SceneWith(R"({ "name": "Broken", "components": [ { "type": "Nope" } ] })"),
                    "scenes/Level.json: Broken: components[0]: unknown component type \"Nope\""},
        BadDataCase{"UnknownField", SceneWith(R"({ "name": "Broken", "components": [
                                   { "type": "Recorder", "Colour": 3 } ] })"),
                    "scenes/Level.json: Broken: Recorder.Colour: unknown field"},
        BadDataCase{"FieldOfTheWrongType", SceneWith(R"({ "name": "Broken", "components": [
                                   { "type": "Recorder", "Count": "three" } ] })"),
                    "scenes/Level.json: Broken: Recorder.Count: expected a whole number"},
        BadDataCase{"FractionForAWholeNumber", SceneWith(R"({ "name": "Broken", "components": [
                                   { "type": "Recorder", "Count": 1.5 } ] })"),
                    "scenes/Level.json: Broken: Recorder.Count: expected a whole number"},
        BadDataCase{"DanglingReference",
                    SceneWith(R"({ "name": "Broken", "children": [ { "name": "Child",
                                   "components": [ { "type": "Recorder",
                                   "Target": { "ref": "Broken/Nobody" } } ] } ] })"),
                    "scenes/Level.json: Broken/Child: Recorder.Target: dangling reference "
                    "\"Broken/Nobody\""},
        BadDataCase{"UnknownLayer", SceneWith(R"({ "name": "Broken", "layer": "Nowhere" })"),
                    "scenes/Level.json: Broken: layer: unknown layer \"Nowhere\""},
        BadDataCase{"UnknownObjectKey", SceneWith(R"({ "name": "Broken", "colour": "red" })"),
                    "scenes/Level.json: Broken: colour: unknown key"},
        BadDataCase{"MissingTemplate", SceneWith(R"({ "template": "Ghost" })"),
                    "scenes/Level.json: (top level): template: cannot place \"Ghost\" "
                    "(templates/Ghost.json: "
                    "cannot open"},
        BadDataCase{
            "TemplateNameWithAPath", SceneWith(R"({ "template": "../scenes/Level" })"),
            "scenes/Level.json: (top level): template: cannot place \"../scenes/Level\" (not a "
            "plain template name"},
        BadDataCase{"SetOnAMissingComponent",
                    SceneWith(R"({ "name": "Broken", "set": { "Nope.Count": 2 } })"),
                    "scenes/Level.json: Broken: set.Nope.Count: no component \"Nope\""}),
    [](const ::testing::TestParamInfo<BadDataCase>& info) { return info.param.name; });

TEST(SceneLoader, BrokenFilesLeaveTheCurrentSceneRunning) {
  TempDataFolder data{{{"scenes/Start.json", SceneWith(R"({ "name": "Other" })")},
                       {"scenes/BadJson.json", R"({ "objects": [ )"},
                       {"scenes/NoObjects.json", R"([1, 2])"}}};
  RecorderWorld fixture(data.Root());
  fixture.world->LoadScene("Start");
  fixture.world->Frame(0.01);
  // The three fail at different stages: text that is not complete JSON, valid JSON whose top level
  // is an array, and a file that does not exist.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"BadJson", "scenes/BadJson.json: bad JSON"},
      {"NoObjects", "scenes/NoObjects.json: expected an object"},
      {"Missing", "scenes/Missing.json: cannot open"}};
  for (const auto& [scene, error] : cases) {
    // Start keeps running after each failure, so the cases do not depend on one another once the
    // old errors are cleared.
    fixture.errors.clear();
    fixture.world->LoadScene(scene);
    fixture.world->Frame(0.01);
    ASSERT_EQ(fixture.errors.size(), 1u) << scene;
    EXPECT_EQ(fixture.errors[0].find(error), 0u) << fixture.errors[0];
    EXPECT_EQ(fixture.world->SceneName(), "Start");
    EXPECT_NE(fixture.world->Find("Good"), nullptr);
  }
}

TEST(SceneLoader, BuildsTransformsFieldsReferencesAndTemplateOverrides) {
  TempDataFolder data{{{"templates/Zombie.json", R"({ "name": "Zombie", "tag": "Zombi",
          "components": [ { "type": "Recorder", "Count": 1, "Target": { "ref": "Body" } } ],
          "children": [ { "name": "Body", "position": [0, 0.5] } ] })"},
                       {"scenes/Level.json", R"({ "objects": [
          { "name": "Cone", "layer": "Player", "position": [1, 2], "rotation": [0, 180, 0],
            "scale": [2, 2], "children": [ { "name": "Feet", "position": [0.5, -1] } ] },
          { "template": "Zombie", "name": "Zombie2", "position": [5, 0],
            "set": { "Recorder.Count": 3, "Recorder.Label": "z" } },
          { "name": "Watcher", "components": [
            { "type": "Recorder", "Target": { "ref": "Cone/Feet" }, "enabled": false } ] } ] })"}}};
  data.Write("project.json", R"({ "layers": ["Default", "Player"] })");
  RecorderWorld fixture(data.Root());
  engine::World& world = *fixture.world;
  world.LoadScene("Level");
  world.Frame(0.01);
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);

  engine::GameObject& cone = *world.Find("Cone");
  // The layer is the position of its name in the project's list: Default is 0 and Player is 1.
  EXPECT_EQ(cone.Layer(), 1);
  EXPECT_NEAR(cone.GetTransform().EulerAngles().y, 180, 1e-3);
  // Facing left mirrors the child's offset in x; the scale doubles it.
  const engine::Vector3 feet = world.Find("Feet")->GetTransform().Position();
  // Feet sits at (0.5, -1) within Cone. Scaling by 2 gives (1, -2), half a turn about y gives (-1,
  // -2), and adding Cone's position (1, 2) gives (0, 0).
  EXPECT_NEAR(feet.x, 0, 1e-5);
  EXPECT_NEAR(feet.y, 0, 1e-5);

  engine::GameObject& zombie = *world.Find("Zombie2");
  // The tag comes from the template, which the scene leaves alone, while the name is replaced by
  // the scene's own.
  EXPECT_TRUE(zombie.CompareTag("Zombi"));
  auto& brain = *zombie.GetComponent<Recorder>();
  // The scene's set entry replaces the template's 1, and the one for Label fills a field the
  // template does not mention.
  EXPECT_EQ(brain.Count, 3);
  EXPECT_EQ(brain.Label, "z");
  // The template refers to its own child by the bare name Body, and the reference leads to the
  // child of the placed copy.
  EXPECT_EQ(brain.Target.Get(), world.Find("Body"));
  EXPECT_EQ(zombie.GetTransform().Position(), (engine::Vector3{5, 0, 0}));

  auto& watcher = *world.Find("Watcher")->GetComponent<Recorder>();
  // A reference from one root into another gives the path from the root down, here Cone/Feet.
  EXPECT_EQ(watcher.Target.Get(), world.Find("Feet"));
  EXPECT_FALSE(watcher.IsEnabled());
}

TEST(ComponentRegistry, KnowsDefaultsAndCallsOperationsWithFittingArguments) {
  TempDataFolder data;
  RecorderWorld fixture(data.Root());
  const engine::ComponentType& type = *fixture.registry.Find("Recorder");
  // The defaults can be read from the type by field name, before any Recorder has been added to an
  // object.
  EXPECT_EQ(type.Defaults()["Speed"], 1.0);
  EXPECT_EQ(type.Defaults()["Count"], 0);

  auto& recorder = fixture.world->CreateObject("R").AddComponent<Recorder>();
  // An operation without a parameter is invoked with nullptr. Starting from 0, Bump adds 1 and Add
  // adds 4, which makes the 5 below.
  EXPECT_TRUE(fixture.registry.Invoke(recorder, "Bump", nullptr, fixture.log));
  EXPECT_TRUE(fixture.registry.Invoke(recorder, "Add", 4, fixture.log));
  EXPECT_EQ(recorder.Count, 5);
  // Text where a number is needed and an operation that does not exist are both refused: each
  // returns false, logs one error and leaves Count at 5.
  EXPECT_FALSE(fixture.registry.Invoke(recorder, "Add", "four", fixture.log));
  EXPECT_FALSE(fixture.registry.Invoke(recorder, "Explode", nullptr, fixture.log));
  EXPECT_EQ(recorder.Count, 5);
  EXPECT_EQ(fixture.errors.size(), 2u);
}

}  // namespace
