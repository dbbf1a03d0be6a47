/*
 * Checks how a cone reacts to bites, death, winning, saving its balls and noticing balls near it,
 * mostly through real physics contacts in a ConeWorld and partly through direct calls. A test
 * usually builds the cone, runs one frame so that its parts have started, empties the recorded
 * sounds and state entries, acts, runs more frames and compares the records with exact lists. The
 * cone reports through static events and flags that outlive any single world, so each test starts
 * with a ConeWorld, which resets them on construction and destruction. No real clips play here:
 * the hurt clip's end is invoked by hand, and the animator runs the probe controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "game/cone/cone_ice_cream_detector.hpp"
#include "game/cone/saving_area.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"
#include "game/ice_cream/ice_cream_ball_data.hpp"
#include "tests/game/cone/cone_world.hpp"

namespace {

using Strings = std::vector<std::string>;

// The cone's static events, in the order they came.
struct ConeEvents {
  // Subscribe after the cone has been made if OnDeath matters, because a new cone drops the
  // handlers added before it. Nothing unsubscribes here: the destructor of ConeWorld clears both
  // events before its world is torn down, so a log declared after the world is not called once it
  // is gone.
  ConeEvents() {
    Cone::OnHurt.Add(this, &ConeEvents::Hurt);
    Cone::OnDeath.Add(this, &ConeEvents::Death);
  }
  void Hurt(bool carrying) { log.push_back(carrying ? "OnHurt(true)" : "OnHurt(false)"); }
  void Death() { log.push_back("OnDeath"); }
  Strings log;
};

// What the hurt clip's closing keyframe event does.
void EndHurtClip(ConeWorld& w, Cone& cone) {
  // A fatal assertion in a helper returns from the helper alone: the test is marked as failed, but
  // the caller carries on with its next line.
  ASSERT_TRUE(w.fixture.registry.Invoke(cone, "FinishHurtAnimation", nullptr, w.fixture.log));
}

// A zombie's solid body touching the cone from `side`: each call is a new contact.
void Zombie(ConeWorld& w, const ConeWorld::ConeParts& cone, engine::Vector2 side) {
  const engine::Vector3 at = cone.object->GetTransform().Position();
  // Both boxes are one unit wide, so an offset of 1 makes the edges meet: a cone at x = 0 ends at
  // 0.5, where a zombie at x = 1 begins. The zombie gets no rigidbody and stays where it is put.
  engine::GameObject& zombie = w.Make("Zombie", {at.x + side.x, at.y + side.y});
  zombie.SetTag("Zombi");
  w.Box(zombie, {1, 1});
}

// Not the opposite of MovesDisabled: with just one of the two parts switched off, both functions
// return false. Tests that check both therefore catch a half-switched cone.
bool MovesAllowed(const ConeWorld::ConeParts& cone) {
  return cone.movement->Allow() && cone.attack->Allow();
}

bool MovesDisabled(const ConeWorld::ConeParts& cone) {
  return !cone.movement->Allow() && !cone.attack->Allow();
}

// A floating cone past its first frame, carrying `balls` balls.
ConeWorld::ConeParts FloatingCone(ConeWorld& w, int balls) {
  // Gravity scale 0 lets the cone hang in place without a floor, so no landing or falling mixes
  // with what the test measures.
  ConeWorld::ConeParts cone = w.MakeCone(0);
  // The container takes balls only after its first frame, so this has to come before Carry().
  w.Frames(1);
  for (int i = 0; i < balls; ++i) w.Carry(*cone.container);
  // Drops whatever the start and the pick-ups recorded, so later lists hold nothing but the test's
  // own effects.
  w.TakeSounds();
  w.TakeEntered();
  return cone;
}

// ---- bites ---------------------------------------------------------------------------

struct BiteCase {
  const char* name;
  int balls;
  bool flaggedAsCarrying;  // the cone's flag, which the container may not have refreshed yet
  Strings happened;        // events raised, then triggers fired, then sounds posted
  bool dead;
};

class ConeBite : public testing::TestWithParam<BiteCase> {};

TEST_P(ConeBite, HurtsKillsOrIsIgnored) {
  const BiteCase& c = GetParam();
  ConeWorld w;
  auto cone = FloatingCone(w, c.balls);
  // Written after the balls were added, since carrying them may change the flag; this is how a
  // case can make flag and real count disagree.
  cone.cone->WithIceCreamBalls = c.flaggedAsCarrying;
  ConeEvents events;

  Zombie(w, cone, {1, 0});
  w.Frames(1);

  Strings happened = events.log;
  // The list is grouped by kind, not by time: events first, then states entered, then sounds. It
  // proves the order within a kind but says nothing about, for example, a sound coming before its
  // trigger.
  for (const Strings& more : {w.TakeEntered(), w.TakeSounds()})
    happened.insert(happened.end(), more.begin(), more.end());
  EXPECT_EQ(happened, c.happened);
  // An empty expected list stands for an ignored bite, after which the moves must still be
  // allowed.
  const bool bitten = !c.happened.empty();
  EXPECT_EQ(MovesDisabled(cone), bitten);
  EXPECT_EQ(MovesAllowed(cone), !bitten);
  EXPECT_EQ(cone.cone->IsDead(), c.dead);
}

// The third case has no balls but a flag that still says otherwise: the bite neither hurts nor
// kills. Death needs both the count and the flag to say the cone is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConeBite,
    testing::Values(
        BiteCase{"Carrying", 2, true, {"OnHurt(true)", "Hurt", "Play_Character_Hurt"}, false},
        BiteCase{"CarryingNothing",
                 0,
                 false,
                 {"OnHurt(false)", "OnDeath", "Dead", "Play_Character_Death"},
                 true},
        BiteCase{"EmptyButStillFlagged", 0, true, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
  const char* name;
  engine::Vector2 zombieSide;
  float coneYaw;
};

class ConeHurtPush : public testing::TestWithParam<PushCase> {};

// Left and up whichever way the cone faces and wherever the zombie bites from.
TEST_P(ConeHurtPush, PushesOnceLeftAndUp) {
  const PushCase& c = GetParam();
  ConeWorld w;
  auto cone = w.MakeCone(0);
  cone.object->GetTransform().SetEulerAngles({0, c.coneYaw, 0});
  w.Frames(1);
  w.Carry(*cone.container);

  Zombie(w, cone, c.zombieSide);
  // Ten frames rather than one, so that a force applied again on later steps would show as a
  // larger velocity. Without gravity the speed of the single push stays as it was.
  w.Frames(10);

  // A force of (−100, 100) lasting one physics step.
  const float change = 100 / cone.body->Mass() * ConeWorld::Step;
  EXPECT_NEAR(cone.body->Velocity().x, -change, 1e-4f);
  EXPECT_NEAR(cone.body->Velocity().y, change, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConeHurtPush,
                         testing::Values(PushCase{"FromTheRightFacingRight", {1, 0}, 0},
                                         PushCase{"FromTheRightFacingLeft", {1, 0}, 180},
                                         PushCase{"FromBelowFacingRight", {0, -1}, 0},
                                         PushCase{"FromBelowFacingLeft", {0, -1}, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves stay off until the hurt clip ends; then bites are ignored for InvencibleTime.
TEST(Cone, HurtClipThenInvincibilityThenBitesAgain) {
  ConeWorld w;
  auto cone = w.MakeCone(0);
  cone.cone->InvencibleTime = 0.2f;
  w.Frames(1);
  w.Carry(*cone.container);
  w.Carry(*cone.container);
  ConeEvents events;

  Zombie(w, cone, {1, 0});
  w.Frames(1);
  ASSERT_EQ(events.log, Strings{"OnHurt(true)"});
  // Twenty frames are 0.4 s, twice InvencibleTime, and the moves are still off: the invincibility
  // does not run while the hurt clip is unfinished.
  for (int i = 0; i < 20; ++i) {
    w.Frames(1);
    EXPECT_TRUE(MovesDisabled(cone));
  }
  EndHurtClip(w, *cone.cone);
  EXPECT_FALSE(cone.cone->HurtAnimation);
  EXPECT_TRUE(MovesAllowed(cone));
  w.Frames(1);
  ASSERT_TRUE(cone.cone->IsHurting());
  // With no gravity the first push's velocity persists, so finding exactly this value later shows
  // that the ignored bite added no second push.
  const engine::Vector2 pushed = cone.body->Velocity();
  w.TakeEntered();
  w.TakeSounds();

  Zombie(w, cone, {1, 0});
  w.Frames(2);
  EXPECT_EQ(events.log, Strings{"OnHurt(true)"});
  EXPECT_EQ(w.TakeEntered(), Strings{});
  EXPECT_EQ(w.TakeSounds(), Strings{});
  EXPECT_EQ(cone.body->Velocity(), pushed);
  EXPECT_TRUE(MovesAllowed(cone));

  // Three frames have already passed since the clip ended: one before the second bite and two
  // after it. The limit of 100 keeps a cone that never recovers from hanging the test.
  int blinkFrames = 3;
  while (cone.cone->IsHurting() && blinkFrames < 100) {
    w.Frames(1);
    ++blinkFrames;
  }
  // InvencibleTime of blinking, then the frame that ends it.
  EXPECT_GE(blinkFrames * ConeWorld::Step, 0.2f);
  // The upper limit is 0.2 + 0.04 s, which is 12 frames of 0.02 s.
  EXPECT_LE(blinkFrames * ConeWorld::Step, 0.2f + 2 * ConeWorld::Step + 1e-4f);

  Zombie(w, cone, {1, 0});
  w.Frames(1);
  EXPECT_EQ(events.log, (Strings{"OnHurt(true)", "OnHurt(true)"}));
  EXPECT_EQ(w.TakeEntered(), Strings{"Hurt"});
  EXPECT_TRUE(MovesDisabled(cone));
}

float Triangle(double t) {
  const double phase = std::fmod(t, 2.0);
  return static_cast<float>(phase <= 1 ? phase : 2 - phase);
}

TEST(Cone, BlinksBetweenTheColoursByGameTime) {
  ConeWorld w;
  auto cone = w.MakeCone(0);
  auto& sprite = cone.object->AddComponent<engine::SpriteRenderer>();
  cone.cone->Sprite = &sprite;
  cone.cone->ColorA = {1, 1, 1, 1};
  cone.cone->ColorB = {1, 1, 1, 0};
  // A factor on the time, not a duration: a larger value blinks faster.
  cone.cone->BlinkTime = 3;
  cone.cone->InvencibleTime = 0.5f;
  w.Frames(1);
  w.Carry(*cone.container);
  Zombie(w, cone, {1, 0});
  w.Frames(1);
  EndHurtClip(w, *cone.cone);

  float lowest = 1;
  float highest = 0;
  int blinks = 0;
  for (int i = 0; i < 100 && cone.cone->IsHurting(); ++i) {
    w.Frames(1);
    // The frame that ends the invincibility is left out of both the count and the colour check.
    if (!cone.cone->IsHurting()) break;
    ++blinks;
    // The phase comes from the world's clock, not from the moment blinking began, so the first
    // blink may start anywhere in the cycle. At 0.5 s the input is 1.5, the blend 0.5 and the
    // alpha 0.5.
    const float p = Triangle(w.world.GetTime().Time() * 3);
    EXPECT_NEAR(sprite.Tint.a, 1 - p, 1e-4f);
    lowest = std::min(lowest, sprite.Tint.a);
    highest = std::max(highest, sprite.Tint.a);
  }
  // 0.5 s at 0.02 s a frame is 25 frames, give or take one for the frame at either end.
  EXPECT_NEAR(blinks, 25, 1);
  // Over 0.5 s at a cycle of 2/3 s the blend turns at least once.
  EXPECT_LT(lowest, 0.3f);
  EXPECT_GT(highest, 0.7f);

  // The last colour stays.
  const engine::Color last = sprite.Tint;
  w.Frames(5);
  EXPECT_EQ(sprite.Tint, last);
}

class ConeNoInvincibility : public testing::TestWithParam<float> {};

TEST_P(ConeNoInvincibility, EndsRightAfterTheHurtClipWithoutBlinking) {
  ConeWorld w;
  auto cone = w.MakeCone(0);
  auto& sprite = cone.object->AddComponent<engine::SpriteRenderer>();
  // An unusual tint, compared exactly at the end, so that even one frame of blending would be
  // noticed.
  sprite.Tint = {0.5f, 0.25f, 0.75f, 1};
  cone.cone->Sprite = &sprite;
  cone.cone->InvencibleTime = GetParam();
  w.Frames(1);
  w.Carry(*cone.container);
  Zombie(w, cone, {1, 0});
  w.Frames(1);
  ASSERT_TRUE(cone.cone->HurtAnimation);

  EndHurtClip(w, *cone.cone);
  w.Frames(1);
  EXPECT_FALSE(cone.cone->IsHurting());
  EXPECT_EQ(sprite.Tint, (engine::Color{0.5f, 0.25f, 0.75f, 1}));
}

// A negative time must behave like zero, not like an endless invincibility.
INSTANTIATE_TEST_SUITE_P(Values, ConeNoInvincibility, testing::Values(0.0f, -1.0f));

// ---- death ---------------------------------------------------------------------------

TEST(Cone, DiesOnceWhateverComesAfter) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  ConeEvents events;
  Zombie(w, cone, {1, 0});
  w.Frames(1);
  ASSERT_TRUE(cone.cone->IsDead());
  w.TakeEntered();
  w.TakeSounds();

  // A dead cone is tried in two ways, by a fresh contact from another side and by a direct Die().
  // The event log is kept from the first death, so a repeat would lengthen it.
  Zombie(w, cone, {0, -1});
  w.Frames(2);
  cone.cone->Die();
  w.Frames(2);

  EXPECT_EQ(events.log, (Strings{"OnHurt(false)", "OnDeath"}));
  EXPECT_EQ(w.TakeEntered(), Strings{});
  EXPECT_EQ(w.TakeSounds(), Strings{});
}

TEST(Cone, NewConeDropsOnDeathHandlersOfAnEarlierScene) {
  ConeWorld w;
  // Subscribed before the cone exists, on purpose. Die() raises both events, yet only
  // OnHurt(false) arrives, because making the cone cleared OnDeath and left OnHurt alone.
  ConeEvents earlier;
  auto cone = FloatingCone(w, 0);
  cone.cone->Die();
  EXPECT_EQ(earlier.log, Strings{"OnHurt(false)"});
}

TEST(Cone, SecondConeDestroysItself) {
  ConeWorld w;
  auto first = FloatingCone(w, 0);
  engine::GameObject& second = w.Make("SecondCone", {5, 5});
  second.AddComponent<Cone>();
  w.Frames(1);
  EXPECT_EQ(Cone::Instance.Get(), first.cone);
  EXPECT_EQ(w.world.Find("SecondCone"), nullptr);
  EXPECT_NE(w.world.Find("Cone"), nullptr);
}

// ---- winning -------------------------------------------------------------------------

struct WinCase {
  // The names cross over: a super win fires the trigger "Win", and the ordinary one fires
  // "NormalWin".
  bool superWin;
  const char* trigger;
  const char* sound;
};

class ConeWin : public testing::TestWithParam<WinCase> {};

TEST_P(ConeWin, PlaysItsWinAndStops) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  cone.cone->ActiveWin(GetParam().superWin);
  w.Frames(1);
  EXPECT_EQ(w.TakeEntered(), Strings{GetParam().trigger});
  EXPECT_EQ(w.TakeSounds(), Strings{GetParam().sound});
  EXPECT_TRUE(MovesDisabled(cone));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConeWin,
                         testing::Values(WinCase{true, "Win", "Play_Character_SuperWin"},
                                         WinCase{false, "NormalWin", "Play_Character_Win"}));

// ---- saving --------------------------------------------------------------------------

TEST(ConeSaving, ContainerAreaIsFollowedWhileCarryingAndClearedOnLeaving) {
  ConeWorld w;
  auto cone = FloatingCone(w, 1);
  // The position changes on each call to show that it is stored anew every time, not just when the
  // area is entered.
  for (float x : {3.0f, 3.5f, 4.0f}) {
    cone.cone->CanISaveIceCreamBalls(true, {x, 1, 0});
    w.Frames(1);
    EXPECT_TRUE(cone.data->ContainerDetected);
    EXPECT_EQ(cone.data->ContainerPosition, (engine::Vector3{x, 1, 0}));
    EXPECT_TRUE(Cone::SavingIceCreamBalls);
  }
  cone.cone->CanISaveIceCreamBalls(false, {});
  EXPECT_FALSE(cone.data->ContainerDetected);
  // Leaving with a ball still carried forgets the container but does not finish the saving
  // sequence, unlike leaving with none.
  EXPECT_FALSE(cone.animator->GetBool("ConeSavingFinish"));
}

class ConeSavingWithNothing : public testing::TestWithParam<bool> {};

// Inside the area or leaving it, with no balls counted the sequence is over.
TEST_P(ConeSavingWithNothing, FinishesAndGivesTheMovesBack) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  // Puts the cone in the middle of a saving sequence by hand. No frame runs after the call, so
  // everything checked below must happen within the call itself.
  Cone::SavingIceCreamBalls = true;
  cone.data->ContainerDetected = true;
  cone.cone->DisableMoves();

  cone.cone->CanISaveIceCreamBalls(GetParam(), {2, 0, 0});

  EXPECT_TRUE(cone.animator->GetBool("ConeSavingFinish"));
  EXPECT_TRUE(MovesAllowed(cone));
  EXPECT_FALSE(cone.data->ContainerDetected);
  EXPECT_FALSE(Cone::SavingIceCreamBalls);
}

INSTANTIATE_TEST_SUITE_P(InsideOrLeaving, ConeSavingWithNothing, testing::Bool());

// The cone stands in a container's area with its balls and presses the button.
struct SavingRun {
  // Must stay declared before the cone, whose initializer already uses this world.
  ConeWorld w;
  ConeWorld::ConeParts cone = FloatingCone(w, 1);
  engine::Vector3 containerAt{4, 1, 0};

  void InArea(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The frame comes first, so what the call stores is seen by the cone's parts in the
      // following frame.
      w.Frames(1);
      cone.cone->CanISaveIceCreamBalls(true, containerAt);
    }
  }
  void Start() {
    // The area has to be known before the button is pressed. The button is then held for exactly
    // one frame, so the sequence is started once.
    InArea();
    w.Hold("BtnA", true);
    InArea();
    w.Hold("BtnA", false);
  }
};

TEST(ConeSaving, EndsWhenTheTimeRunsOutThoughNoBallArrives) {
  SavingRun run;
  run.Start();
  EXPECT_EQ(run.w.TakeEntered(), Strings{"ConeSavingStart"});
  EXPECT_TRUE(MovesDisabled(run.cone));

  int frames = 0;
  while (!MovesAllowed(run.cone) && frames < 50) {
    run.InArea();
    ++frames;
  }
  // Steps of 0.02 take 0.05 through 0.03 and 0.01 to -0.01, so a clock that has run out ends below
  // zero.
  EXPECT_LT(ConeSavingBehaviour::ActualSavingTime, 0);  // the finish came from the clock
  EXPECT_LE(frames, 6);  // SavingTime 0.05 s at 0.02 s a frame, and one step to notice
  EXPECT_FALSE(Cone::SavingIceCreamBalls);

  run.w.Frames(2);
  EXPECT_EQ(run.w.TakeEntered(), Strings{"AfterSaving"});
  // Once the state has been left, the finish flag is down and the clock is back at the full
  // SavingTime, ready for another run.
  EXPECT_FALSE(run.cone.animator->GetBool("ConeSavingFinish"));
  EXPECT_FLOAT_EQ(ConeSavingBehaviour::ActualSavingTime, 0.05f);
}

TEST(ConeSaving, EndsWhenTheLastBallHasGone) {
  SavingRun run;
  run.Start();
  ASSERT_TRUE(MovesDisabled(run.cone));
  run.cone.container->KillIceCream(*run.cone.container->IceCreams.front());

  run.InArea();
  EXPECT_TRUE(MovesAllowed(run.cone));
  // Time was still left, so the finish came from the empty container and not from the clock.
  EXPECT_GT(ConeSavingBehaviour::ActualSavingTime, 0);
  run.w.Frames(2);
  EXPECT_EQ(run.w.TakeEntered(), (Strings{"ConeSavingStart", "AfterSaving"}));
}

// A ball past its first frame, in `state`, with its collider on its root.
IceCreamBall& Ball(ConeWorld& w, engine::Vector2 at, IceCreamBallStates state) {
  engine::GameObject& root = w.Make("Ball", at);
  root.SetTag("IceCreamBall");
  w.Body(root, 0);
  w.Box(root, {0.4f, 0.4f});
  auto& ball = root.AddComponent<IceCreamBall>();
  w.Make("BallData", at, &root.GetTransform()).AddComponent<IceCreamBallData>();
  w.Frames(1);
  // The ball finds its data object by itself during the first frame, so Data can be used, and the
  // state set, only after it.
  ball.Data->State = state;
  return ball;
}

// A trigger area on the cone, switched on now as the cone's clips do.
engine::GameObject& Area(ConeWorld& w, const ConeWorld::ConeParts& cone, const char* name) {
  // The 2 by 2 area is centred on the cone and reaches from x = -1 to 1. A 0.4 box at x = 0.8
  // covers 0.6 to 1, which is inside the area but clear of the cone's body ending at 0.5.
  engine::GameObject& area = w.Make(name, {0, 0.5f}, &cone.object->GetTransform());
  w.Box(area, {2, 2}, true);
  return area;
}

struct SavingAreaCase {
  IceCreamBallStates state;
  IceCreamBallStates after;
};

class ConeSavingArea : public testing::TestWithParam<SavingAreaCase> {};

TEST_P(ConeSavingArea, SendsOnlyFollowingBallsToTheContainer) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  cone.data->ContainerPosition = {7, 2, 0};
  IceCreamBall& ball = Ball(w, {0.8f, 0.5f}, GetParam().state);
  // An untagged body on the other side, so that the area also meets something that is no ball in
  // every case.
  engine::GameObject& crate = w.Make("Crate", {-0.8f, 0.5f});
  w.Body(crate, 0);
  w.Box(crate, {0.4f, 0.4f});

  Area(w, cone, "SavingArea").AddComponent<SavingArea>().Data = cone.data;
  w.Frames(2);

  EXPECT_EQ(ball.Data->State, GetParam().after);
  const bool sent = GetParam().after == IceCreamBallStates::Saving;
  // A ball that is not sent must keep its default position; the container stands away from the
  // origin so that the two can be told apart.
  const engine::Vector3 target = sent ? engine::Vector3{7, 2, 0} : engine::Vector3{};
  EXPECT_EQ(ball.Data->ContainerPosition, target);
}

INSTANTIATE_TEST_SUITE_P(
    States, ConeSavingArea,
    testing::Values(SavingAreaCase{IceCreamBallStates::ConeFollowing, IceCreamBallStates::Saving},
                    SavingAreaCase{IceCreamBallStates::IdleHappy, IceCreamBallStates::Saving},
                    SavingAreaCase{IceCreamBallStates::IdleSad, IceCreamBallStates::IdleSad},
                    SavingAreaCase{IceCreamBallStates::Death, IceCreamBallStates::Death},
                    SavingAreaCase{IceCreamBallStates::Jumping, IceCreamBallStates::Jumping}));

// ---- detecting a ball to pick up -----------------------------------------------------

struct DetectorCase {
  IceCreamBallStates state;
  bool detected;
};

class ConeDetector : public testing::TestWithParam<DetectorCase> {};

TEST_P(ConeDetector, NoticesBallsThatCanBePickedUpUntilTheyLeave) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  IceCreamBall& ball = Ball(w, {0.8f, 0.5f}, GetParam().state);
  // Starts from the opposite of the expected value, so the detector has to write the flag in every
  // case, including setting it to false for a ball that cannot be picked up.
  cone.data->SetIceCreamDetected(!GetParam().detected);
  Area(w, cone, "Detector").AddComponent<ConeIceCreamDetector>().Data = cone.data;

  w.Frames(3);
  EXPECT_EQ(cone.data->IceCreamDetected(), GetParam().detected);

  // Forced on so that the ball's leaving must clear it, even for states in which the ball was
  // never detected.
  cone.data->SetIceCreamDetected(true);
  ball.GetGameObject().GetComponent<engine::Rigidbody2D>()->SetPosition({20, 20});
  w.Frames(3);
  EXPECT_FALSE(cone.data->IceCreamDetected());
}

INSTANTIATE_TEST_SUITE_P(States, ConeDetector,
                         testing::Values(DetectorCase{IceCreamBallStates::IdleSad, true},
                                         DetectorCase{IceCreamBallStates::Death, true},
                                         DetectorCase{IceCreamBallStates::ConeFollowing, false},
                                         DetectorCase{IceCreamBallStates::PickUp, false}));

TEST(ConeDetector, IgnoresWhatIsNotABall) {
  ConeWorld w;
  auto cone = FloatingCone(w, 0);
  engine::GameObject& crate = w.Make("Crate", {0.8f, 0.5f});
  w.Body(crate, 0);
  w.Box(crate, {0.4f, 0.4f});
  // Set beforehand to show that the crate leaves the flag alone, whereas a ball that cannot be
  // picked up would clear it.
  cone.data->SetIceCreamDetected(true);
  Area(w, cone, "Detector").AddComponent<ConeIceCreamDetector>().Data = cone.data;

  w.Frames(3);
  EXPECT_TRUE(cone.data->IceCreamDetected());
}

}  // namespace
