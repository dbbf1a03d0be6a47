/*
 * Drives a world frame by frame and checks the order and timing of component hooks, scene loads,
 * destruction and waits. Recorder components append label and hook name to a shared journal, which
 * the tests empty, fill by running a frame, and compare. Scene loads and destruction are carried
 * out by a later step of the world and not by the request, so a Frame() has to come between the
 * request and the check. A recorder's onHook lets a test act from inside a hook, in the middle of
 * a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Two roots, the first with a child, every object with a recorder named after it.
const char* const TwoRootScene = R"({ "objects": [
  { "name": "A", "components": [ { "type": "Recorder", "Label": "A" } ],
    "children": [ { "name": "A1", "components": [ { "type": "Recorder", "Label": "A1" } ] } ] },
  { "name": "B", "components": [ { "type": "Recorder", "Label": "B" } ] } ] })";

const char* const OtherScene = R"({ "objects": [
  { "name": "C", "components": [ { "type": "Recorder", "Label": "C" } ] } ] })";

class Lifecycle : public ::testing::Test {
 protected:
  // The folder must be declared before fixture, which is built from its root, and fixture before
  // the two references into it.
  TempDataFolder data{{{"scenes/Two.json", TwoRootScene}, {"scenes/Other.json", OtherScene}}};
  RecorderWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  Journal& journal = fixture.journal;

  // Hands over the entries and leaves the journal empty. Several tests call it just to discard
  // what happened during set-up.
  Journal Take() { return std::exchange(journal, {}); }
  // Matches with the colon in front, so "Update" does not pick up "A:FixedUpdate" or
  // "A:LateUpdate".
  static Journal Only(const Journal& all, const std::string& hook) {
    Journal picked;
    std::copy_if(all.begin(), all.end(), std::back_inserter(picked),
                 [&](const std::string& entry) { return entry.ends_with(":" + hook); });
    return picked;
  }
  // Dereferences both lookups unchecked, so the object must exist and carry a Recorder.
  Recorder& RecorderOf(const std::string& name) {
    return *world.FindIncludingInactive(name)->GetComponent<Recorder>();
  }
};

TEST_F(Lifecycle, SceneCreatesEverythingBeforeAnyStartThenRunsTheFrameInOrder) {
  world.LoadScene("Two");
  world.Frame(0.02);
  // Awake and OnEnable run as a pair for one object after another, while Start waits until the
  // whole scene is awake. The frame of 0.02 seconds holds exactly one physics step, hence one
  // FixedUpdate each.
  EXPECT_EQ(Take(), (Journal{"A:Awake", "A:OnEnable", "A1:Awake", "A1:OnEnable", "B:Awake",
                             "B:OnEnable", "A:Start", "A1:Start", "B:Start", "A:FixedUpdate",
                             "A1:FixedUpdate", "B:FixedUpdate", "A:Update", "A1:Update", "B:Update",
                             "A:LateUpdate", "A1:LateUpdate", "B:LateUpdate"}));
}

TEST_F(Lifecycle, SceneLoadTakesEffectAtTheStartOfTheNextFrame) {
  world.LoadScene("Two");
  world.Frame(0.02);
  RecorderOf("B").onHook = [this](Recorder&, const std::string& hook) {
    if (hook == "Update") world.LoadScene("Other");
  };
  world.Frame(0.02);
  EXPECT_EQ(world.SceneName(), "Two");
  EXPECT_NE(world.Find("A"), nullptr);
  // Discards the frame in which the load was asked for; that frame still ran to its end in the old
  // scene.
  Take();
  world.Frame(0.02);
  const Journal frame = Take();
  // Old objects leave (children first, all disabled before any is destroyed), then the new scene
  // wakes.
  const Journal leaving(frame.begin(), frame.begin() + 6);
  EXPECT_EQ(leaving, (Journal{"A1:OnDisable", "A:OnDisable", "B:OnDisable", "A1:OnDestroy",
                              "A:OnDestroy", "B:OnDestroy"}));
  // The three old objects take two entries each, indices 0 to 5, so index 6 is the first thing the
  // new scene does.
  EXPECT_EQ(frame[6], "C:Awake");
  EXPECT_EQ(world.SceneName(), "Other");
  EXPECT_EQ(world.Find("A"), nullptr);
}

TEST_F(Lifecycle, ObjectsKeptAcrossLoadsSurvive) {
  world.LoadScene("Two");
  world.Frame(0.02);
  // Has to be set before the frame that swaps the scenes, since that frame destroys the objects
  // not marked.
  world.Find("B")->KeepAcrossLoads();
  world.LoadScene("Other");
  world.Frame(0.02);
  EXPECT_NE(world.Find("B"), nullptr);
  EXPECT_NE(world.Find("C"), nullptr);
  EXPECT_EQ(world.Find("A"), nullptr);
}

TEST_F(Lifecycle, UnusableSceneNamesLeaveTheCurrentSceneRunning) {
  world.LoadScene("Two");
  world.Frame(0.02);
  for (const char* name : {"Missing", "../Two", "scenes/Two", "a\\b", ""}) {
    SCOPED_TRACE(name);
    // Cleared for each name, so that the count of one below belongs to this name alone. It is read
    // after the frame and so covers errors from the request and from the load.
    fixture.errors.clear();
    world.LoadScene(name);
    world.Frame(0.02);
    EXPECT_EQ(world.SceneName(), "Two");
    EXPECT_NE(world.Find("A"), nullptr);
    ASSERT_EQ(fixture.errors.size(), 1u);
  }
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTimeAndStopAtTimeScaleZero) {
  world.LoadScene("Other");
  // Empties the journal before the frame but not after it, so the frame's other entries can still
  // be examined, as the Update check below does.
  const auto stepsIn = [&](double frameTime) {
    Take();
    world.Frame(frameTime);
    return Only(journal, "FixedUpdate").size();
  };
  // A step is 0.02 seconds and the rest carries over: 0.05 gives two steps and leaves 0.01, then
  // 0.01 + 0.03 gives two and leaves nothing, and 0.01 alone gives none.
  EXPECT_EQ(stepsIn(0.05), 2u);  // 0.01 left over
  EXPECT_EQ(stepsIn(0.03), 2u);
  EXPECT_EQ(stepsIn(0.01), 0u);
  world.GetTime().SetTimeScale(0);
  EXPECT_EQ(stepsIn(0.5), 0u);
  EXPECT_EQ(Only(journal, "Update").size(), 1u);  // frames still run
  world.GetTime().SetTimeScale(1);
  // 0.3333 + 0.01 = 0.3433 holds 17 steps of 0.02. The cap alone would hold 16, so this also shows
  // that the rest survived the stretch at time scale zero.
  EXPECT_EQ(stepsIn(1.0), 17u);  // capped at a third of a second, plus the 0.01 left over
}

TEST_F(Lifecycle, FrameTimeIsScaledAndCapped) {
  engine::GameTime& time = world.GetTime();
  world.Frame(0.1);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
  time.SetTimeScale(0.5f);
  world.Frame(0.1);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
  time.SetTimeScale(1);
  world.Frame(2.0);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 3.0f);
  EXPECT_NEAR(time.Time(), 0.1 + 0.05 + 1.0 / 3.0, 1e-6);
  // Real time adds up the raw frame times, 0.1 + 0.1 + 2.0, with neither scale nor cap, unlike the
  // sum above.
  EXPECT_NEAR(time.RealTime(), 2.2, 1e-9);
}

TEST_F(Lifecycle, DestructionHappensAtTheEndOfTheFrameChildrenFirst) {
  world.LoadScene("Two");
  world.Frame(0.02);
  RecorderOf("A").onHook = [this](Recorder& self, const std::string& hook) {
    if (hook == "Update") world.Destroy(self.GetGameObject());
  };
  Take();
  // Too short for a physics step, so no FixedUpdate appears. Once A is marked, neither it nor its
  // child gets another frame hook, but OnDisable and OnDestroy wait until B has finished
  // LateUpdate.
  world.Frame(0.01);
  EXPECT_EQ(Take(), (Journal{"A:Update", "B:Update", "B:LateUpdate", "A1:OnDisable", "A:OnDisable",
                             "A1:OnDestroy", "A:OnDestroy"}));
  EXPECT_EQ(world.FindIncludingInactive("A1"), nullptr);
}

TEST_F(Lifecycle, DelayedDestructionWaitsForGameTime) {
  world.LoadScene("Other");
  world.Frame(0.02);
  // With frames of 0.02, four make 0.08 seconds and C must still be there; the fifth reaches 0.1
  // and removes it.
  world.Destroy(*world.Find("C"), 0.1);
  for (int frame = 0; frame < 4; ++frame) world.Frame(0.02);
  EXPECT_NE(world.Find("C"), nullptr);
  world.Frame(0.02);
  EXPECT_EQ(world.Find("C"), nullptr);
}

TEST_F(Lifecycle, InstantiatedObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  data.Write("templates/Ball.json",
             R"({ "components": [ { "type": "Recorder", "Label": "Ball" } ] })");
  world.LoadScene("Other");
  world.Frame(0.02);
  RecorderOf("C").onHook = [this](Recorder& self, const std::string& hook) {
    if (hook == "Update") {
      world.Instantiate("Ball", {3, 4, 0});
      // Without this the next frame would place a second ball and change the entries expected from
      // it.
      self.onHook = nullptr;
    }
  };
  Take();
  world.Frame(0.01);
  EXPECT_EQ(Take(), (Journal{"C:Update", "Ball:Awake", "Ball:OnEnable", "C:LateUpdate"}));
  world.Frame(0.01);
  // The two frames of 0.01 add up to one physics step, which falls in this frame. Ball:Start comes
  // before it, so Start precedes the first FixedUpdate too.
  EXPECT_EQ(Take(), (Journal{"Ball:Start", "C:FixedUpdate", "Ball:FixedUpdate", "C:Update",
                             "Ball:Update", "C:LateUpdate", "Ball:LateUpdate"}));
  EXPECT_EQ(world.Find("Ball")->GetTransform().Position(), (engine::Vector3{3, 4, 0}));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
  data.Write("scenes/Hidden.json", R"({ "objects": [
    { "name": "H", "active": false, "components": [ { "type": "Recorder", "Label": "H" } ] } ] })");
  world.LoadScene("Hidden");
  world.Frame(0.01);
  EXPECT_TRUE(Take().empty());
  GameObject& hidden = *world.FindIncludingInactive("H");
  // Awake and OnEnable run inside this call, without waiting for a frame.
  hidden.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"H:Awake", "H:OnEnable"}));
  hidden.SetActive(false);
  hidden.GetComponent<Recorder>()->SetEnabled(false);
  hidden.SetActive(true);
  // The one entry comes from SetActive(false). Disabling the component on an inactive object adds
  // no second OnDisable, and reactivating the object does not enable it or repeat Awake.
  EXPECT_EQ(Take(), (Journal{"H:OnDisable"}));
  world.Frame(0.01);
  EXPECT_TRUE(Take().empty());  // a disabled component gets no Start and no frame hooks
}

TEST_F(Lifecycle, RealtimeWaitIgnoresTimeScaleAndDropsWithItsOwner) {
  world.LoadScene("Two");
  world.Frame(0.01);
  int runs = 0;
  // A's wait adds 1 and B's adds 100, so the total tells which of them ran.
  world.WaitRealtime(RecorderOf("A"), 0.05, [&] { ++runs; });
  world.WaitRealtime(RecorderOf("B"), 0.05, [&] { runs += 100; });
  world.Destroy(*world.Find("B"));
  world.GetTime().SetTimeScale(0);
  // 0.03 real seconds fall short of 0.05 and the next frame reaches 0.06, although game time
  // stands still. B is destroyed before its wait is due, and the third frame shows that A's wait
  // runs only once.
  world.Frame(0.03);
  EXPECT_EQ(runs, 0);
  world.Frame(0.03);
  EXPECT_EQ(runs, 1);
  world.Frame(0.03);
  EXPECT_EQ(runs, 1);
}

}  // namespace
