/*
 * Plays the "GalleryBounce" controller from the project's own data folder on objects built in
 * code, so a change to that data can break this test without any change to the engine. The
 * Animator sits on the parent and the ball that moves is its child. The trigger "Switch" starts
 * the bounce and, set again, ends it, but only once the ball has landed.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_components.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/render_components.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/support/recorder.hpp"

namespace {

// The gallery's bouncing ball: "Bouncer" with the Animator, its child "Ball" with the sprite.
TEST(ExampleControllers, TheGalleryBallBouncesAfterASwitchAndRestsAfterTheNext) {
  RecorderWorld fixture(CONE_RESCUE_SOURCE_DATA_DIR);
  // Both registrations come first, because the Find calls below use their results at once.
  engine::RegisterAnimationComponents(fixture.registry);
  engine::RegisterRenderComponents(fixture.registry);
  engine::World& world = *fixture.world;
  engine::AnimationSystem animation(world);
  world.AddSystem(animation);

  engine::GameObject& bouncer = world.CreateObject("Bouncer");
  engine::GameObject& ball = world.CreateObject("Ball", &bouncer.GetTransform());
  ball.AttachComponent(fixture.registry.Find("SpriteRenderer")->Create());
  std::shared_ptr<engine::Component> made = fixture.registry.Find("Animator")->Create();
  // The cast relies on the registry creating an engine::Animator under this name; the shared
  // pointer keeps the object alive for the reference.
  auto& animator = static_cast<engine::Animator&>(*made);
  animator.Controller = "GalleryBounce";
  bouncer.AttachComponent(made);
  const auto& sprite = *ball.GetComponent<engine::SpriteRenderer>();

  world.Frame(0.1);
  EXPECT_EQ(animator.CurrentStateName(), "Rest");
  EXPECT_EQ(sprite.Sprite, "ice_cream_ball.svg");

  // Calls the operation by name with its argument as text; further down the same trigger is set
  // directly.
  fixture.registry.Invoke(animator, "SetTrigger", "Switch", fixture.log);  // as a button does
  world.Frame(0.1);
  ASSERT_EQ(animator.CurrentStateName(), "Bounce");
  world.Frame(0.2);
  EXPECT_GT(ball.GetTransform().LocalPosition().y, 0.5f);

  // Bounce is 0.2 seconds old here. At 0.4 it is still playing despite the trigger, and by 0.8 the
  // animator has gone to Rest.
  animator.SetTrigger("Switch");
  world.Frame(0.2);
  EXPECT_EQ(animator.CurrentStateName(), "Bounce");  // lands first
  world.Frame(0.2);
  world.Frame(0.2);
  EXPECT_EQ(animator.CurrentStateName(), "Rest");
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

}  // namespace
