/*
 * Tests animators through sleep, waking, destruction and a change of controller. The trigger Go
 * leads from state A to B, so the current state's name shows whether a trigger was kept and used.
 */
#include <gtest/gtest.h>

#include "tests/engine/animation/animated_world.hpp"

namespace {

const char* TwoStates = R"({ "parameters": [ { "name": "Go", "type": "trigger" } ],
  "states": [ { "name": "A" }, { "name": "B" } ],
  "transitions": [ { "from": "A", "to": "B", "conditions": [ { "parameter": "Go" } ] } ] })";

TEST(AnimatorLifecycle, AnAnimatorThatNeverWokeCanBeToldThingsAndDestroyed) {
  AnimatedWorld stage(TwoStates);
  stage.Begin();
  engine::GameObject& sleeper = stage.World().CreateObject("Sleeper");
  sleeper.SetActive(false);
  // Made through the registry rather than the scene, so that Controller can be set before the
  // component is attached to the inactive object.
  std::shared_ptr<engine::Component> made = stage.recorders->registry.Find("Animator")->Create();
  auto& animator = static_cast<engine::Animator&>(*made);
  animator.Controller = "Test";
  sleeper.AttachComponent(made);
  animator.SetTrigger("Go");  // before it ever woke
  stage.World().Destroy(sleeper);
  stage.Frames(2);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "A");
  EXPECT_TRUE(stage.Errors().empty()) << ::testing::PrintToString(stage.Errors());
}

TEST(AnimatorLifecycle, AnObjectWokenLaterStartsInTheDefaultStateWithItsTriggerKept) {
  AnimatedWorld stage(TwoStates);
  stage.Begin();
  stage.Hero().SetActive(false);
  // Set while the object sleeps, and used by the first frame after it wakes.
  stage.Animator().SetTrigger("Go");
  stage.Frames(2);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "A");
  stage.Hero().SetActive(true);
  stage.Frames(1);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "B");
}

TEST(AnimatorLifecycle, ANewControllerStartsOverInItsDefaultState) {
  AnimatedWorld stage(TwoStates);
  // Y is listed first, so ending in Z shows that defaultState outranks the order.
  stage.data.Write("animation/Other.json", R"({ "defaultState": "Z",
      "states": [ { "name": "Y" }, { "name": "Z" } ] })");
  stage.Begin();
  stage.Animator().SetTrigger("Go");
  stage.Frames(1);
  ASSERT_EQ(stage.Animator().CurrentStateName(), "B");
  stage.Animator().SetController("Other");
  stage.Frames(1);
  EXPECT_EQ(stage.Animator().CurrentStateName(), "Z");
  EXPECT_FALSE(stage.Animator().HasParameter("Go"));
}

}  // namespace
