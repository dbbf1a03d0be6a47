/*
 * Moves a finger over two boxes in front of a camera and checks the info lines that BtnDeposit
 * writes. The component logs an object when the finger reaches it and keeps quiet while the finger
 * stays there. Lifting the finger makes it forget the object.
 */
#include "game/menus/main/btn_deposit.hpp"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// Two boxes left and right of the centre of a camera at the origin showing 10 units of height.
const char* const ProbeScene = R"({ "objects": [
  { "name": "MainCamera", "tag": "MainCamera",
    "components": [ { "type": "Camera", "orthographicSize": 5 } ] },
  { "name": "Left", "position": [-2, 0], "components": [ { "type": "BoxCollider2D", "size": [1, 1] } ] },
  { "name": "Right", "position": [2, 0], "components": [ { "type": "BoxCollider2D", "size": [1, 1] } ] },
  { "name": "Probe", "components": [ { "type": "BtnDeposit" } ] } ] })";

TEST(BtnDeposit, LogsEachObjectOnceWhileTheFingerStaysAndAgainAfterALift) {
  TempDataFolder data{{{"scenes/Probe.json", ProbeScene}}};
  GameWorld fixture(data.Root());
  engine::World& world = *fixture.world;
  // Needed for finding the box under the finger, though the test never calls it.
  engine::PhysicsWorld physics(world);
  world.LoadScene("Probe");
  world.Frame(0.02);
  engine::TouchScreen& touches = world.GetInput().touches;
  // The camera shows 10 units on 720 pixels, so one unit is 72 pixels. The boxes at -2 and 2
  // therefore lie at x 496 and 784, on the middle row.
  const engine::Vector2 left{640 - 2 * 72, 360}, right{640 + 2 * 72, 360};
  const auto frame = [&] { world.Frame(0.02); };

  touches.Down(0, left);
  frame();
  frame();  // still on the same object
  touches.Move(0, right);
  frame();
  touches.Up(0, right);
  frame();
  frame();
  touches.Down(0, right);
  frame();
  // Five frames have a finger on a box but only three lines appear: Left once for two frames,
  // Right after the move, and Right again because the finger was lifted in between.
  EXPECT_EQ(fixture.infos,
            (std::vector<std::string>{"tocando Left!", "tocando Right!", "tocando Right!"}));
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

}  // namespace
