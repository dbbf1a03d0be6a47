/*
 * Checks how a camera turns screen points into world points and back, and which camera of a world
 * counts as the main one. Screen y grows downwards from the top left corner while world y grows
 * upwards, and the orthographic size is half the visible height. The expected numbers follow from
 * these rules.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/render_world.hpp"

namespace {

using render_test::RenderWorld;

using engine::Vector2;
using engine::Vector3;

struct View {
  Vector2 screen;
  float orthographicSize;
  Vector3 position;
};

// Odd window sizes and off-centre cameras: the view edges land on the screen edges and a
// point makes the round trip unchanged.
TEST(Camera, ScreenAndWorldMeetAtOddWindowSizes) {
  RenderWorld scene;
  engine::Camera& camera = scene.AddCamera();
  for (const View& view :
       {View{{1280, 720}, 5, {0, 0, -10}}, View{{1001, 563}, 3.5f, {12.25f, -4, 0}},
        View{{333, 777}, 8, {-7, 2.5f, 0}}, View{{1, 1}, 0.5f, {0, 0, 0}}}) {
    camera.GetTransform().SetPosition(view.position);
    camera.OrthographicSize = view.orthographicSize;
    const Vector2 centre = camera.WorldToScreen(view.position, view.screen);
    EXPECT_FLOAT_EQ(centre.x, view.screen.x / 2);
    EXPECT_FLOAT_EQ(centre.y, view.screen.y / 2);
    const Vector3 topLeft = camera.ScreenToWorld({0, 0}, view.screen);
    // Half the width is the size times the screen's aspect ratio: 5 * 1280 / 720 is about 8.89, so
    // the first view has its top left corner at {-8.89, 5}.
    const float halfWidth = view.orthographicSize * view.screen.x / view.screen.y;
    EXPECT_NEAR(topLeft.x, view.position.x - halfWidth, 1e-4);
    EXPECT_NEAR(topLeft.y, view.position.y + view.orthographicSize, 1e-4);
    // The point {17, 401.5} lies outside the 1 by 1 screen, so the round trip has to hold beyond
    // the edges too.
    for (const Vector2 point : {Vector2{0, 0}, Vector2{17, 401.5f}, view.screen}) {
      const Vector2 back =
          camera.WorldToScreen(camera.ScreenToWorld(point, view.screen), view.screen);
      EXPECT_NEAR(back.x, point.x, 1e-2) << view.screen.x << "x" << view.screen.y;
      EXPECT_NEAR(back.y, point.y, 1e-2) << view.screen.x << "x" << view.screen.y;
    }
  }
}

TEST(Camera, WithoutAScreenSizeUsesTheOneTheInputKnows) {
  RenderWorld scene;
  engine::Camera& camera = scene.AddCamera(2);
  scene.world->GetInput().SetScreenSize(400, 200);
  // Size 2 shows 4 units on 200 pixels, or 50 pixels a unit. The 400 pixels of width show 8 units,
  // which puts the top right corner at {4, 2}.
  const Vector3 world = camera.ScreenToWorld({400, 0});
  EXPECT_FLOAT_EQ(world.x, 4);
  EXPECT_FLOAT_EQ(world.y, 2);
}

// A size of zero in data must not put the world at infinity.
TEST(Camera, ZeroSizeStaysFinite) {
  RenderWorld scene;
  engine::Camera& camera = scene.AddCamera(0);
  // Going from world to screen divides by the visible height, so a size of 0 used as it stands
  // would give infinity or NaN.
  const Vector2 screen = camera.WorldToScreen({1, 1, 0}, {640, 480});
  EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
}

TEST(Camera, MainIsTheTaggedOneElseTheFirstEnabled) {
  RenderWorld scene;
  engine::Camera& first = scene.AddCamera();
  engine::Camera& second = scene.AddCamera();
  EXPECT_EQ(engine::Camera::Main(*scene.world), &first);
  second.GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(engine::Camera::Main(*scene.world), &second);
  // A disabled camera loses its claim even with the tag, and the choice falls back to the first.
  second.SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(*scene.world), &first);
  // The second camera is still disabled, so with the first one's object inactive none is left and
  // the result is null.
  first.GetGameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(*scene.world), nullptr);
}

}  // namespace
