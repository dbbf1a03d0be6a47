/*
 * Checks which images the render system draws, in what order and where. Most tests build a
 * RenderWorld, add a camera and sprites, call Draw with a RecordingRenderer and compare the
 * recorded images with positions worked out by hand. StepPositions is first tested alone, then
 * through the whole world, where Frame has to run before Draw so that there are physics steps to
 * draw between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/engine/render/recording_renderer.hpp"
#include "tests/engine/render/render_world.hpp"

namespace {

using render_test::RecordingRenderer;
using render_test::RenderWorld;

using engine::Vector3;

TEST(RenderSystem, SpritesDrawByLayerThenOrderThenCreation) {
  RenderWorld scene;
  scene.AddCamera();
  scene.AddSprite("front", {}, "Front", -5);
  scene.AddSprite("default-late", {}, "Default", 3);
  scene.AddSprite("back", {}, "Back", 9);
  scene.AddSprite("default-early-a", {}, "Default", 1);
  scene.AddSprite("default-early-b", {}, "Default", 1);
  RecordingRenderer renderer;
  scene.render->Draw(renderer);
  // The layer outranks the order: "back" with 9 comes before the Default sprites, and "front" with
  // -5 comes last. The two sprites with order 1 keep the order they were created in.
  EXPECT_EQ(renderer.Arts(),
            (std::vector<std::string>{"back.svg", "default-early-a.svg", "default-early-b.svg",
                                      "default-late.svg", "front.svg"}));
}

TEST(RenderSystem, AnUnknownLayerIsReportedOnceAndDrawnFirst) {
  RenderWorld scene;
  scene.AddCamera();
  scene.AddSprite("back", {}, "Back");
  scene.AddSprite("lost", {}, "Nowhere");
  RecordingRenderer renderer;
  scene.render->Draw(renderer);
  // The second draw is what tests "once": a report made on every draw would leave two errors. The
  // images of both draws pile up, so front() is still the first image of the first draw.
  scene.render->Draw(renderer);
  EXPECT_EQ(renderer.images.front().art, "lost.svg");
  ASSERT_EQ(scene.errors.size(), 1u);
  EXPECT_NE(scene.errors[0].find("lost: SpriteRenderer.sortingLayer"), std::string::npos);
}

TEST(RenderSystem, HiddenWithItsObjectOrWhenDisabled) {
  RenderWorld scene;
  scene.AddCamera();
  engine::SpriteRenderer& parent = scene.AddSprite("parent");
  engine::SpriteRenderer& child = scene.AddSprite("child");
  // The child stays active itself and must vanish only because its parent is inactive. "off"
  // covers the other way to hide, a disabled component on an active object.
  child.GetTransform().SetParent(&parent.GetTransform());
  scene.AddSprite("off").SetEnabled(false);
  parent.GetGameObject().SetActive(false);
  RecordingRenderer renderer;
  scene.render->Draw(renderer);
  EXPECT_TRUE(renderer.images.empty());
}

struct Facing {
  Vector3 euler;
  bool flipX;
  bool mirrored;
  float angle;  // as handed to the renderer: clockwise on screen
};

// Facing left is a half turn about y: the art is mirrored, a tilt keeps its look on screen,
// and FlipX mirrors once more.
TEST(RenderSystem, FacingLeftMirrorsTheArt) {
  for (const Facing& facing :
       {Facing{{0, 0, 0}, false, false, 0}, Facing{{0, 180, 0}, false, true, 0},
        Facing{{0, 180, 0}, true, false, 0}, Facing{{0, 0, 30}, false, false, -30},
        Facing{{0, 180, 30}, false, true, 30}}) {
    RenderWorld scene;
    scene.AddCamera();
    engine::SpriteRenderer& sprite = scene.AddSprite("cone");
    sprite.FlipX = facing.flipX;
    sprite.GetTransform().SetEulerAngles(facing.euler);
    RecordingRenderer renderer;
    scene.render->Draw(renderer);
    ASSERT_EQ(renderer.images.size(), 1u);
    EXPECT_EQ(renderer.images[0].flipX, facing.mirrored) << facing.euler.y << " " << facing.flipX;
    // World y points up and screen y down, so a counter-clockwise tilt of 30 arrives as -30. After
    // the half turn about y the same tilt is seen from behind and arrives as 30.
    EXPECT_NEAR(renderer.images[0].angle, facing.angle, 1e-3)
        << facing.euler.y << " " << facing.euler.z;
  }
}

TEST(RenderSystem, SizeIsInWorldUnitsTimesScaleAndOffScreenIsSkipped) {
  RenderWorld scene;
  scene.AddCamera(5, {0, 0, -10});  // 72 pixels a unit at 720 high
  engine::SpriteRenderer& sprite = scene.AddSprite("ball", {1, 1, 0});
  sprite.Size = {2, 1};
  sprite.GetTransform().SetLocalScale({1.5f, 1, 1});
  scene.AddSprite("far", {100, 0, 0});
  RecordingRenderer renderer;
  scene.render->Draw(renderer);
  ASSERT_EQ(renderer.images.size(), 1u);
  const engine::Rect& drawn = renderer.images[0].destination;
  // Orthographic size 5 shows 10 units over 720 pixels, so 72 each. The width is 2 * 1.5 * 72 =
  // 216, and the centre lies 72 right of and 72 above the middle of the screen. "far" would be
  // 7200 pixels to the right, well past the edge at 640.
  EXPECT_FLOAT_EQ(drawn.width, 216);
  EXPECT_FLOAT_EQ(drawn.height, 72);
  EXPECT_FLOAT_EQ(drawn.x + drawn.width / 2, 640 + 72);
  EXPECT_FLOAT_EQ(drawn.y + drawn.height / 2, 360 - 72);
}

struct Tiling {
  engine::Vector2 tile;
  float turn;                                    // degrees about z
  std::vector<std::pair<float, float>> centers;  // of the copies in screen pixels, sorted
};

// A 6 × 1 strip at the origin, 72 pixels a unit: copies fitted along it, turned with it;
// no tile or a bad one draws the art once, stretched.
TEST(RenderSystem, ATiledSpriteRepeatsItsArtAcrossItsSize) {
  // The number of copies is rounded to a whole one and the copies are resized to fill the strip: 6
  // / 2.2 is about 2.7, which gives 3 copies of 2 units, with centres 144 pixels apart. A tile
  // height of 5 on a strip 1 high still gives one row. Turned by 90 degrees, the same spacing runs
  // along y: 216, 360, 504.
  for (const Tiling& tiling : {
           Tiling{{0, 0}, 0, {{640, 360}}},
           Tiling{{-1, 2}, 0, {{640, 360}}},
           Tiling{{2, 1}, 0, {{496, 360}, {640, 360}, {784, 360}}},
           Tiling{{2.2f, 5}, 0, {{496, 360}, {640, 360}, {784, 360}}},
           Tiling{{2, 1}, 90, {{640, 216}, {640, 360}, {640, 504}}},
       }) {
    RenderWorld scene;
    scene.AddCamera(5, {0, 0, -10});
    engine::SpriteRenderer& sprite = scene.AddSprite("ground");
    sprite.Size = {6, 1};
    sprite.Tile = tiling.tile;
    sprite.GetTransform().SetEulerAngles({0, 0, tiling.turn});
    RecordingRenderer renderer;
    scene.render->Draw(renderer);
    // Which end comes first is no one's business.
    std::vector<std::pair<float, float>> centers;
    for (const auto& image : renderer.images) {
      const engine::Rect& drawn = image.destination;
      centers.emplace_back(std::round(drawn.x + drawn.width / 2),
                           std::round(drawn.y + drawn.height / 2));
      // The destination is the rectangle before turning, so three copies are 144 wide even when
      // the strip stands upright.
      EXPECT_FLOAT_EQ(drawn.width, 432.0f / tiling.centers.size());
    }
    std::sort(centers.begin(), centers.end());
    EXPECT_EQ(centers, tiling.centers) << tiling.tile.x << " " << tiling.turn;
  }
}

struct Between {
  int steps;  // positions recorded before drawing
  Vector3 now;
  float alpha;
  Vector3 drawn;
};

// With both steps known, alpha 0.25 gives 0.125, and alpha 7 is held at the last step instead of
// running past it. One step alone leaves nothing to blend. A current position of 0.9 that differs
// from the last recorded 0.5 means the object was moved outside the steps, so it is drawn where it
// is.
TEST(StepPositions, DrawsBetweenTheLastTwoStepsUnlessMovedOrTeleported) {
  // Recorded steps are at x = 0 then x = 0.5 (or just x = 0.5 when one step is known).
  for (const Between& c :
       {Between{2, {0.5f, 0, 0}, 0.25f, {0.125f, 0, 0}}, Between{2, {0.5f, 0, 0}, 1, {0.5f, 0, 0}},
        Between{2, {0.5f, 0, 0}, 7, {0.5f, 0, 0}}, Between{1, {0.5f, 0, 0}, 0.5f, {0.5f, 0, 0}},
        Between{2, {0.9f, 0, 0}, 0.5f, {0.9f, 0, 0}}}) {
    engine::StepPositions steps;
    if (c.steps == 2) steps.Record({0, 0, 0});
    steps.Record({0.5f, 0, 0});
    EXPECT_EQ(steps.DrawnAt(c.now, c.alpha, 1), c.drawn) << c.steps << " " << c.now.x;
  }
  engine::StepPositions jump;
  jump.Record({0, 0, 0});
  jump.Record({5, 0, 0});
  // With the same last argument of 1, a step of 0.5 was blended above, but a jump of 5 is drawn at
  // its end and not halfway.
  EXPECT_EQ(jump.DrawnAt({5, 0, 0}, 0.5f, 1), Vector3(5, 0, 0));
}

// Moves its object 0.1 to the right on every physics step.
class StepMover : public engine::Component {
 protected:
  void FixedUpdate() override {
    GetTransform().SetPosition(GetTransform().Position() + Vector3{0.1f, 0, 0});
  }
};

TEST(RenderSystem, MotionFromPhysicsStepsIsDrawnBetweenThem) {
  RenderWorld scene;
  scene.AddCamera();
  engine::SpriteRenderer& sprite = scene.AddSprite("ball");
  sprite.GetGameObject().AddComponent<StepMover>();
  RecordingRenderer renderer;
  // Steps of 0.02 s, frames of 0.03 s: 1 step, then 2, then 1.
  const float expected[] = {0.1f, 0.2f, 0.35f};
  // After the first frame only one step is known, so 0.1 is drawn as it is. The second frame ends
  // exactly on a step, with alpha 0, and shows the previous step, 0.2, although the object is
  // already at 0.3. The third is half a step past 0.4 and shows the middle of 0.3 and 0.4.
  for (float x : expected) {
    scene.world->Frame(0.03);
    // Without this, at(0) would keep returning the image of the first frame.
    renderer.images.clear();
    scene.render->Draw(renderer);
    const engine::Rect& drawn = renderer.images.at(0).destination;
    EXPECT_NEAR(drawn.x + drawn.width / 2, 640 + x * 72, 0.05) << x;
  }
}

}  // namespace
