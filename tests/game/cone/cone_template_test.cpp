#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/cone/cone.hpp"
#include "game/cone/movement.hpp"
#include "game/input/input_touch_values.hpp"
#include "game/zombies/zombie_jumper.hpp"
#include "tests/support/game_world.hpp"

namespace {

// The playground with the cone as its template and state machine author it: the clips switch
// the spoon's colliders and end the hurt reaction, and the physics sees what they switch.
class ConeTemplate : public ::testing::Test {
 protected:
  ConeTemplate() {
    InputTouchValues::Controls.clear();
    world.GetSound().OnPost = [this](const std::string& event, const engine::GameObject&) {
      sounds.push_back(event);
    };
    world.LoadScene("PlaygroundTesting");
    Frames(30);  // standing on the ground
  }
  ~ConeTemplate() override { InputTouchValues::Controls.clear(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(1.0 / 60);
  }
  engine::GameObject& Cone() { return *world.Find("Cone"); }
  // A zombie just inside the spoon's reach in front of the cone, clear of its body.
  ZombieJumper& ZombieInReach() {
    engine::GameObject& zombie = world.CreateObject("Zombie");
    zombie.SetTag("Zombi");
    zombie.SetLayer(world.Project().LayerIndex("Enemies"));
    const engine::Vector3 cone = Cone().GetTransform().Position();
    zombie.GetTransform().SetPosition({cone.x + 1.2f, cone.y + 0.05f, 0});
    zombie.AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 0.4f});
    ZombieJumper& jumper = zombie.AddComponent<ZombieJumper>();
    jumper.Lives = 5;
    return jumper;
  }
  long Count(const std::string& event) const {
    return std::count(sounds.begin(), sounds.end(), event);
  }

  GameWorld fixture{CONE_RESCUE_SOURCE_DATA_DIR};
  engine::World& world = *fixture.world;
  engine::PhysicsWorld physics{world};
  std::vector<std::string> sounds;
};

TEST_F(ConeTemplate, TheSpoonHitsOnlyWhileASwingHoldsItsColliderOn) {
  ZombieJumper& zombie = ZombieInReach();
  Frames(30);
  EXPECT_EQ(zombie.Lives, 5) << "the hitting collider is off outside a swing";
  InputTouchValues::Controls["BtnA"] = true;
  Frames(30);
  InputTouchValues::Controls["BtnA"] = false;
  Frames(30);
  EXPECT_EQ(zombie.Lives, 4);
  EXPECT_EQ(Count("Play_Character_BateWave"), 1);
  EXPECT_EQ(Count("Play_Character_BateHit"), 1);
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

TEST_F(ConeTemplate, TheHurtClipGivesTheMovesBackAtItsEnd) {
  auto& cone = *Cone().GetComponent<::Cone>();
  auto& movement = *Cone().GetComponent<Movement>();
  cone.DisableMoves();
  cone.HurtAnimation = true;
  Cone().GetComponent<engine::Animator>()->SetTrigger("Hurt");
  Frames(20);
  EXPECT_FALSE(movement.Allow());
  Frames(40);  // past the clip's 0.6 s
  EXPECT_TRUE(movement.Allow());
  EXPECT_FALSE(cone.HurtAnimation);
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

}  // namespace
