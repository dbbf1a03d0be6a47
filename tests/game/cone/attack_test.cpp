#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/cone/cone_world.hpp"

// Attack in the probe world of cone_world.hpp: one frame is one physics step of
// 0.02 s; every trigger the cone's state machine receives shows up once in TakeEntered().

namespace {

using Parts = ConeWorld::ConeParts;

constexpr const char* Wave = "Play_Character_BateWave";
const std::set<std::string> Swings = {"AttackTeaSpoon1", "AttackTeaSpoon2"};

// Frames from `first` on at which "BtnA" is held.
struct Held {
  int first;
  int frames;
};

struct PressCase {
  const char* name;
  std::vector<Held> held;
  std::vector<long> accepted;  // frames, counted from the first, of the accepted presses
};

// waitAttackTime 0.29: after a press in frame 0 the countdown goes below 0 during frame 14
// (0.29 − 15 × 0.02); a press is accepted from frame 15 on, or from the first frame after
// frame 14 in which the button is not held.
TEST(AttackRate, OneActionPerPressAndACooldownBetweenPresses) {
  const PressCase cases[] = {
      {"held for 60 frames: one action", {{0, 60}}, {0}},
      {"tap, tap again before the cooldown has run out", {{0, 1}, {5, 1}}, {0}},
      {"tap in the frame the cooldown runs out: still too early", {{0, 1}, {14, 1}}, {0}},
      {"tap right after the cooldown", {{0, 1}, {15, 1}}, {0, 15}},
      {"pressed again early and held across the cooldown: ignored; after its release a tap "
       "counts",
       {{0, 1}, {10, 10}, {25, 1}},
       {0, 25}},
      {"held across the cooldown, released, pressed again", {{0, 30}, {32, 1}}, {0, 32}},
      {"released in the frame the cooldown runs out, pressed the next",
       {{0, 14}, {15, 1}},
       {0, 15}},
      {"a tap every 15 frames", {{0, 1}, {15, 1}, {30, 1}, {45, 1}}, {0, 15, 30, 45}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    Parts cone = w.StandingCone();
    cone.attack->waitAttackTime = 0.29f;
    w.Settle();

    const long start = w.frame;
    for (int i = 0; i < 60; ++i) {
      bool held = false;
      for (const Held& h : c.held) held = held || (i >= h.first && i < h.first + h.frames);
      w.Hold("BtnA", held);
      w.Frames(1);
    }
    std::vector<long> accepted = w.SoundFrames(Wave);
    for (long& at : accepted) at -= start;
    EXPECT_EQ(accepted, c.accepted);
    const std::vector<std::string> entered = w.TakeEntered();
    EXPECT_EQ(entered.size(), c.accepted.size()) << "one action per accepted press";
    for (const std::string& action : entered) EXPECT_TRUE(Swings.count(action)) << action;
    EXPECT_EQ(w.TakeSounds().size(), c.accepted.size()) << "no other sound";
  }
}

TEST(AttackRate, WaitAttackTimeDefaultsTo0_3) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  EXPECT_FLOAT_EQ(cone.attack->waitAttackTime, 0.3f);
  w.Settle();
  // 0.3 − 16 × 0.02 < 0 in the 16th frame: a tap in frame 16 counts, one in frame 13 not.
  const long start = w.frame;
  for (int i = 0; i < 20; ++i) {
    w.Hold("BtnA", i == 0 || i == 13 || i == 16);
    w.Frames(1);
  }
  std::vector<long> accepted = w.SoundFrames(Wave);
  for (long& at : accepted) at -= start;
  EXPECT_EQ(accepted, (std::vector<long>{0, 16}));
}

// ---- which action ------------------------------------------------------------------------

enum class Place { Standing, Walking, Rising, Falling, Floating };

struct ChoiceCase {
  const char* name;
  bool containerDetected;
  bool iceCreamDetected;
  Place place;
  float floatingVy;               // for Place::Floating: the vertical velocity, gravity off
  std::set<std::string> actions;  // any one of these, exactly once
  bool disablesMoves;
};

// Puts the cone in place and returns once the next frame will be the press frame.
Parts Placed(ConeWorld& w, Place place, float floatingVy) {
  if (place == Place::Floating) {
    Parts cone = w.MakeCone(0, 0, 10);
    w.Settle();
    cone.body->SetVelocity({0, floatingVy});
    return cone;
  }
  Parts cone = w.StandingCone();
  w.Settle();
  switch (place) {
    case Place::Walking:
      w.Hold("BtnRight", true);
      w.Frames(3);
      break;
    case Place::Rising:
    case Place::Falling:
      w.Hold("BtnB", true);
      w.Frames(1);
      w.Hold("BtnB", false);
      w.Frames(place == Place::Rising ? 5 : 70);
      break;
    default:
      break;
  }
  w.TakeSounds();
  w.TakeEntered();
  return cone;
}

// First match wins: saving, pick-up, a swing when the vertical velocity is exactly 0, else
// the jump attack.
TEST(AttackChoice, SavingThenPickUpThenSwingThenJumpAttack) {
  const ChoiceCase cases[] = {
      {"container and pick-up ball: saving",
       true,
       true,
       Place::Standing,
       0,
       {"ConeSavingStart"},
       true},
      {"container, in the air: saving", true, false, Place::Rising, 0, {"ConeSavingStart"}, true},
      {"pick-up ball on the ground: pick-up, not a swing",
       false,
       true,
       Place::Standing,
       0,
       {"PickUp"},
       false},
      {"pick-up ball in the air: pick-up, not a jump attack",
       false,
       true,
       Place::Falling,
       0,
       {"PickUp"},
       false},
      {"standing: a swing", false, false, Place::Standing, 0, Swings, false},
      {"walking: a swing", false, false, Place::Walking, 0, Swings, false},
      {"rising after a jump: jump attack", false, false, Place::Rising, 0, {"JumpAttack"}, false},
      {"falling: jump attack", false, false, Place::Falling, 0, {"JumpAttack"}, false},
      {"drifting up at 0.001: not exactly 0, jump attack",
       false,
       false,
       Place::Floating,
       0.001f,
       {"JumpAttack"},
       false},
      {"drifting down at 0.001: jump attack",
       false,
       false,
       Place::Floating,
       -0.001f,
       {"JumpAttack"},
       false},
      {"floating still in the air: vertical velocity exactly 0, a swing", false, false,
       Place::Floating, 0, Swings, false},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    Parts cone = Placed(w, c.place, c.floatingVy);
    cone.data->ContainerDetected = c.containerDetected;
    cone.data->SetIceCreamDetected(c.iceCreamDetected);
    if (c.place == Place::Standing || c.place == Place::Walking) {
      ASSERT_FLOAT_EQ(cone.body->Velocity().y, 0);
    }
    if (c.place == Place::Rising) {
      ASSERT_GT(cone.body->Velocity().y, 0);
    }
    if (c.place == Place::Falling) {
      ASSERT_LT(cone.body->Velocity().y, 0);
    }

    w.Hold("BtnA", true);
    w.Frames(1);
    const std::vector<std::string> entered = w.TakeEntered();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_TRUE(c.actions.count(entered[0])) << entered[0];
    EXPECT_EQ(w.CountSounds(Wave), 1);
    EXPECT_EQ(cone.movement->Allow(), !c.disablesMoves);
    EXPECT_EQ(cone.attack->Allow(), !c.disablesMoves);

    w.Hold("BtnA", false);
    w.Frames(5);
    EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{}) << "nothing more without a press";
  }
}

// The saving start disables the moves through the cone: the attack itself stops too, so that
// presses during the saving do nothing.
TEST(AttackChoice, PressesDuringTheSavingDoNothing) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  w.Settle();
  cone.data->ContainerDetected = true;
  w.Hold("BtnA", true);
  w.Frames(1);
  EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{"ConeSavingStart"});
  w.Hold("BtnA", false);
  w.Frames(20);
  for (int i = 0; i < 5; ++i) {
    w.Hold("BtnA", true);
    w.Frames(1);
    w.Hold("BtnA", false);
    w.Frames(20);
  }
  EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{});
  EXPECT_EQ(w.CountSounds(Wave), 1);
}

TEST(AttackChoice, BothSwingsEachAboutHalfTheTime) {
  ConeWorld w;
  w.StandingCone();
  w.Settle();
  constexpr int presses = 400;
  for (int i = 0; i < presses; ++i) {
    w.Hold("BtnA", true);
    w.Frames(1);
    w.Hold("BtnA", false);
    w.Frames(19);
  }
  const std::vector<std::string> entered = w.TakeEntered();
  ASSERT_EQ(entered.size(), static_cast<std::size_t>(presses));
  const long first = std::count(entered.begin(), entered.end(), "AttackTeaSpoon1");
  const long second = std::count(entered.begin(), entered.end(), "AttackTeaSpoon2");
  EXPECT_EQ(first + second, presses);
  // Binomial(400, 1/2): a standard deviation of 10; 160..240 is four of them either side.
  EXPECT_GT(first, 160);
  EXPECT_GT(second, 160);
  EXPECT_EQ(w.CountSounds(Wave), presses);
}

// ---- Allow --------------------------------------------------------------------------------

TEST(AttackAllow, NothingHappensWhileNotAllowed) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.data->SetIceCreamDetected(true);
  w.Settle();
  cone.attack->SetAllow(false);
  w.Hold("BtnA", true);
  w.Frames(10);
  w.Hold("BtnA", false);
  w.Frames(10);
  w.Hold("BtnA", true);
  w.Frames(10);
  EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{});
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{});

  w.Hold("BtnA", false);
  cone.attack->SetAllow(true);
  w.Frames(1);
  w.Hold("BtnA", true);
  w.Frames(1);
  EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{"PickUp"});
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Wave});
}

// waitAttackTime 0.29: a press in frame 0 leaves 0.25 s after frame 1; while not allowed the
// countdown waits, so after allowing again it still needs 13 frames.
TEST(AttackAllow, TheCooldownWaitsWhileNotAllowed) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.attack->waitAttackTime = 0.29f;
  w.Settle();
  w.Hold("BtnA", true);
  w.Frames(1);
  w.Hold("BtnA", false);
  w.Frames(1);
  cone.attack->SetAllow(false);
  w.Frames(100);
  cone.attack->SetAllow(true);
  w.Hold("BtnA", true);
  w.Frames(1);
  w.Hold("BtnA", false);
  w.Frames(1);
  EXPECT_EQ(w.CountSounds(Wave), 1) << "the press right after allowing is still too early";
  w.Frames(20);
  w.Hold("BtnA", true);
  w.Frames(1);
  EXPECT_EQ(w.CountSounds(Wave), 2);
  EXPECT_EQ(w.TakeEntered().size(), 2u);
}

TEST(AttackLifecycle, StartAllows) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.attack->SetAllow(false);
  w.Hold("BtnA", true);
  w.Frames(1);
  EXPECT_TRUE(cone.attack->Allow());
  EXPECT_EQ(w.CountSounds(Wave), 1) << "ready from the first frame";
}

}  // namespace
