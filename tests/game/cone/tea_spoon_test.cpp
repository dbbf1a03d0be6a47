/*
 * Checks what a spoon's trigger does to the things it touches, by placing objects right at the
 * spoon's position and running a few frames. SpoonRig owns the world with the cone and the spoon;
 * Target and BallRig add their objects to that same world, so the rig has to come first. The
 * contact drives the spoon component, and the tests then read the outcome from the targets, the
 * cone's container and the recorded sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cone/tea_spoon_basic.hpp"
#include "game/cone/tea_spoon_pick_up.hpp"
#include "game/destructibles/ice.hpp"
#include "game/destructibles/jar.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"
#include "game/ice_cream/ice_cream_ball_data.hpp"
#include "game/minigames/pinata.hpp"
#include "game/zombies/zombie_jumper.hpp"
#include "tests/game/cone/cone_world.hpp"

namespace {

// Four different nonzero values, so that a field passed in the wrong place shows up in the blow
// comparison.
constexpr TeaSpoonParams Params{0.5f, 2, 300, 45};

// A floating cone past its first frame, with a spoon trigger ahead of it carrying `T`.
template <class T>
struct SpoonRig {
  // The spoon's place is set in local space under an already turned cone, so a yaw of 180 puts it
  // 1.5 to the other side. The closing frame and TakeSounds drop the start-up sounds, leaving only
  // what a test causes itself.
  explicit SpoonRig(float coneYaw = 0, float spoonRoll = 0) {
    cone.object->GetTransform().SetEulerAngles({0, coneYaw, 0});
    engine::GameObject& object = w.Make("Spoon", {1.5f, 0.5f}, &cone.object->GetTransform());
    object.GetTransform().SetLocalPosition({1.5f, 0, 0});
    object.GetTransform().SetLocalEulerAngles({0, 0, spoonRoll});
    w.Box(object, {0.5f, 0.5f}, true);
    spoon = &object.AddComponent<T>();
    w.Frames(1);
    w.TakeSounds();
  }
  engine::Vector2 SpoonAt() const {
    const engine::Vector3 at = spoon->GetTransform().Position();
    return {at.x, at.y};
  }

  // Declared before cone, whose initializer calls w.MakeCone.
  ConeWorld w;
  ConeWorld::ConeParts cone = w.MakeCone(0);
  T* spoon = nullptr;
};

// Something the spoon may hit: a body carrying every kind of target, whose collider sits
// on a child with the tag under test.
struct Target {
  // The tag goes on the child alone while the components sit on the root, so a hit shows that the
  // spoon found them from the touched collider upwards.
  Target(ConeWorld& w, engine::Vector2 at, const std::string& tag) {
    engine::GameObject& root = w.Make("Target", at);
    body = &w.Body(root, 0);
    zombie = &root.AddComponent<ZombieJumper>();
    zombie->Lives = 10;
    pinata = &root.AddComponent<Piñata>();
    ice = &root.AddComponent<Ice>();
    jar = &root.AddComponent<Jar>();
    engine::GameObject& shape = w.Make("Shape", at, &root.GetTransform());
    shape.SetTag(tag);
    w.Box(shape, {0.3f, 0.3f});
  }
  bool Untouched() const {
    return zombie->Lives == 10 && pinata->LastPunchForce == 0 && !ice->Broken && !jar->Broken;
  }

  engine::Rigidbody2D* body;
  ZombieJumper* zombie;
  Piñata* pinata;
  Ice* ice;
  Jar* jar;
};

// The blow goes against the spoon's right-pointing axis, however the cone or the swing
// turned it.
struct DirectionCase {
  const char* name;
  float coneYaw;
  float spoonRoll;
  float direction;
};

class TeaSpoonDirection : public testing::TestWithParam<DirectionCase> {};

// Params are set before any target exists, so the first contact already uses them. AngleX is
// expected unchanged for both signs: the side is carried by direction alone.
TEST_P(TeaSpoonDirection, ReachesTheZombieWithTheParams) {
  const DirectionCase& c = GetParam();
  SpoonRig<TeaSpoonBasic> rig(c.coneYaw, c.spoonRoll);
  rig.spoon->Params = Params;
  Target target(rig.w, rig.SpoonAt(), "Zombi");
  Target pinata(rig.w, rig.SpoonAt(), "Piñata");
  rig.w.Frames(2);

  EXPECT_EQ(target.zombie->LastBlow,
            (SwingBlow{Params.AngleX, Params.AngleY, Params.Force, c.direction, Params.Torque}));
  EXPECT_EQ(pinata.pinata->LastPunchDirection, c.direction);
}

// The sign is opposite to the x part of the spoon's right axis. A roll of 60 gives cos 60 = 0.5,
// so −1; 120 gives −0.5, so +1; a yaw of 180 flips the axis, so 180 with 120 is back at −1.
INSTANTIATE_TEST_SUITE_P(Cases, TeaSpoonDirection,
                         testing::Values(DirectionCase{"AlongPlusX", 0, 0, -1},
                                         DirectionCase{"ConeTurned", 180, 0, 1},
                                         DirectionCase{"SwungBack", 0, 120, 1},
                                         DirectionCase{"TurnedAndSwungBack", 180, 120, -1},
                                         DirectionCase{"SwungUp", 0, 60, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TeaSpoonBasic, OneHitSoundPerEntry) {
  SpoonRig<TeaSpoonBasic> rig;
  Target target(rig.w, rig.SpoonAt(), "Zombi");
  rig.w.Frames(5);
  EXPECT_EQ(target.zombie->Lives, 9);
  EXPECT_EQ(rig.w.TakeSounds(), std::vector<std::string>{"Play_Character_BateHit"});

  // Moving the target far off ends the contact, so that its return counts as a new entry. Merely
  // resting on the spoon for the five frames above cost one life, 10 to 9.
  target.body->SetPosition({20, 20});
  rig.w.Frames(3);
  target.body->SetPosition(rig.SpoonAt());
  rig.w.Frames(3);
  EXPECT_EQ(target.zombie->Lives, 8);
  EXPECT_EQ(rig.w.TakeSounds(), std::vector<std::string>{"Play_Character_BateHit"});
}

struct TagCase {
  const char* tag;
  bool zombie, pinata, ice, jar;
};

class TeaSpoonTag : public testing::TestWithParam<TagCase> {};

// Only the tag of what it touches decides; the other components are left alone.
TEST_P(TeaSpoonTag, HitsWhatTheTagNames) {
  const TagCase& c = GetParam();
  SpoonRig<TeaSpoonBasic> rig;
  rig.spoon->Params = Params;
  Target target(rig.w, rig.SpoonAt(), c.tag);
  rig.w.Frames(3);

  EXPECT_EQ(target.zombie->Lives, c.zombie ? 9 : 10);
  EXPECT_EQ(target.pinata->LastPunchForce, c.pinata ? Params.Force : 0);
  EXPECT_EQ(target.ice->Broken, c.ice);
  EXPECT_EQ(target.jar->Broken, c.jar);
  const std::vector<std::string> sounds =
      c.zombie ? std::vector<std::string>{"Play_Character_BateHit"} : std::vector<std::string>{};
  EXPECT_EQ(rig.w.TakeSounds(), sounds);
}

INSTANTIATE_TEST_SUITE_P(Tags, TeaSpoonTag,
                         testing::Values(TagCase{"Zombi", true, false, false, false},
                                         TagCase{"Piñata", false, true, false, false},
                                         TagCase{"Ice", false, false, true, false},
                                         TagCase{"Jar", false, false, false, true},
                                         TagCase{"Cone", false, false, false, false},
                                         TagCase{"", false, false, false, false}),
                         [](const auto& info) {
                           // googletest takes only ASCII letters, digits and underscores in a case
                           // name, and no empty name, so two of the tags need a spelling of their
                           // own.
                           const std::string tag = info.param.tag;
                           return tag.empty()       ? std::string("Untagged")
                                  : tag == "Piñata" ? std::string("Pinata")
                                                    : tag;
                         });

// A tagged object without the matching component is passed over.
TEST(TeaSpoonBasic, TaggedObjectWithoutItsComponentIsIgnored) {
  SpoonRig<TeaSpoonBasic> rig;
  for (const char* tag : {"Zombi", "Piñata", "Ice", "Jar"}) {
    engine::GameObject& bare = rig.w.Make(tag, rig.SpoonAt());
    bare.SetTag(tag);
    rig.w.Body(bare, 0);
    rig.w.Box(bare, {0.3f, 0.3f});
  }
  rig.w.Frames(3);
  // With no component to inspect, the fixture's error list is the evidence, after all four objects
  // overlapped the spoon together.
  EXPECT_TRUE(rig.w.fixture.errors.empty());
}

// A ball past its first frame, whose collider sits on a child tagged like its root.
struct BallRig {
  BallRig(ConeWorld& w, engine::Vector2 at, const std::string& tag) {
    engine::GameObject& rootObject = w.Make("Ball", at);
    rootObject.SetTag(tag);
    w.Body(rootObject, 0);
    ball = &rootObject.AddComponent<IceCreamBall>();
    w.Make("BallData", at, &rootObject.GetTransform()).AddComponent<IceCreamBallData>();
    engine::GameObject& shape = w.Make("Shape", at, &rootObject.GetTransform());
    shape.SetTag(tag);
    w.Box(shape, {0.3f, 0.3f});
    root = &rootObject;
  }

  engine::GameObject* root;
  IceCreamBall* ball;
};

// Eight frames of contact must still leave one entry in the container. That entry is the ball's
// root, although the collider touched belongs to its child.
TEST(TeaSpoonPickUp, RestingOnABallPicksItUpOnce) {
  SpoonRig<TeaSpoonPickUp> rig;
  BallRig ball(rig.w, rig.SpoonAt(), "IceCreamBall");
  rig.w.Frames(8);

  EXPECT_EQ(ball.ball->State(), IceCreamBallStates::PickUp);
  EXPECT_EQ(ball.ball->Data->IceCreamContainer.Get(), &rig.cone.container->GetGameObject());
  ASSERT_EQ(rig.cone.container->IceCreams.size(), 1u);
  EXPECT_EQ(rig.cone.container->IceCreams.front().Get(), ball.root);
  EXPECT_EQ(rig.cone.container->IceCreamCount, 1);
  EXPECT_TRUE(rig.cone.cone->WithIceCreamBalls);
}

// The ball component is present and in reach, so only the tag can keep it in IdleSad and out of
// the container.
TEST(TeaSpoonPickUp, IgnoresWhatIsNotTaggedAsABall) {
  SpoonRig<TeaSpoonPickUp> rig;
  BallRig ball(rig.w, rig.SpoonAt(), "Zombi");
  rig.w.Frames(5);

  EXPECT_EQ(ball.ball->State(), IceCreamBallStates::IdleSad);
  EXPECT_TRUE(rig.cone.container->IceCreams.empty());
}

}  // namespace
