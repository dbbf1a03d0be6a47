#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/cone/cone_world.hpp"

// Movement in the probe world of cone_world.hpp: one frame is one physics step of
// 0.02 s unless a test says otherwise, gravity is −10, and the cone's parts keep their
// defaults (speed 6, jumpForce 10, jumpTime 0.25, jumpRateTime 0.3) unless a case sets them.
// A held jump from the ground renews the velocity in 13 frames (0.25 / 0.02 = 12.5, rounded
// up), spends 14 frames of jumpRateTime (0.28 s; the frame that ends the rise spends too)
// and lands about 122 frames after its start.

namespace {

using Parts = ConeWorld::ConeParts;

constexpr const char* Fall = "Play_Character_Fall";
constexpr const char* Jump = "Play_Character_Jump";
constexpr const char* Footsteps = "Play_Character_Footsteps";
constexpr const char* Death = "Play_Character_Death";

// Facing right: the object's right-pointing axis along +x; after the half turn, along −x.
float FacingX(const Parts& cone) { return cone.object->GetTransform().Right().x; }
float Vx(const Parts& cone) { return cone.body->Velocity().x; }
float Vy(const Parts& cone) { return cone.body->Velocity().y; }
float Bottom(const Parts& cone) { return cone.object->GetTransform().Position().y - 0.5f; }
int Axis(const Parts& cone) { return cone.animator->GetInteger("HorizontalAxis"); }

std::vector<std::string> Without(std::vector<std::string> sounds, const std::string& event) {
  std::erase(sounds, event);
  return sounds;
}
long Count(const std::vector<std::string>& names, const std::string& name) {
  return std::count(names.begin(), names.end(), name);
}

// ---- walking --------------------------------------------------------------------------

struct DirectionCase {
  const char* name;
  const char* before;  // walked one frame first, so that the turn (or its absence) shows
  bool right, left;
  int direction;
  float facingX;  // while the buttons are held, and kept after their release
};

TEST(MovementWalk, DirectionFacingAndRelease) {
  const DirectionCase cases[] = {
      {"right", "BtnLeft", true, false, 1, 1},
      {"left", "BtnRight", false, true, -1, -1},
      {"both held: right wins", "BtnLeft", true, true, 1, 1},
      {"neither: keeps facing left", "BtnLeft", false, false, 0, -1},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    Parts cone = w.StandingCone();
    w.Settle();
    w.Hold(c.before, true);
    w.Frames(1);
    w.Hold(c.before, false);

    w.Hold("BtnRight", c.right);
    w.Hold("BtnLeft", c.left);
    w.Frames(3);
    EXPECT_FLOAT_EQ(Vx(cone), 6.0f * c.direction);
    EXPECT_EQ(Movement::ConeDirection, c.direction);
    EXPECT_EQ(Axis(cone), c.direction);
    EXPECT_NEAR(FacingX(cone), c.facingX, 1e-5);
    EXPECT_FLOAT_EQ(Vy(cone), 0) << "walking on the ground";

    w.Hold("BtnRight", false);
    w.Hold("BtnLeft", false);
    w.Frames(1);
    EXPECT_FLOAT_EQ(Vx(cone), 0);
    EXPECT_EQ(Movement::ConeDirection, 0);
    EXPECT_EQ(Axis(cone), 0);
    EXPECT_NEAR(FacingX(cone), c.facingX, 1e-5) << "the cone keeps facing its last way";
  }
}

TEST(MovementWalk, SpeedIsAuthored) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->speed = 2.5f;
  w.Settle();
  w.Hold("BtnLeft", true);
  w.Frames(5);
  EXPECT_FLOAT_EQ(Vx(cone), -2.5f);
  EXPECT_NEAR(cone.object->GetTransform().Position().x, -2.5f * 5 * ConeWorld::Step, 1e-4);
}

// ---- jumping --------------------------------------------------------------------------

struct RenewalCase {
  const char* name;
  int heldFrames;
  int renewedFrames;  // frames at whose end the vertical velocity is jumpForce again
};

// A tap starts the jump and renews it once in the same frame; from then on gravity alone
// slows the rise. A held button renews every frame until jumpTime has passed.
TEST(MovementJump, HeldButtonRenewsTheJumpUpToJumpTime) {
  const RenewalCase cases[] = {
      {"one-frame tap", 1, 1},
      {"held 5 frames", 5, 5},
      {"held 12 frames", 12, 12},
      {"held past jumpTime", 40, 13},
  };
  std::vector<float> peaks;
  for (const RenewalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    Parts cone = w.StandingCone();
    w.CountJumps();
    w.Settle();

    std::vector<float> vy;
    float peak = 0;
    for (int i = 0; i < 80; ++i) {  // a tap lands after about 100 frames
      w.Hold("BtnB", i < c.heldFrames);
      w.Frames(1);
      vy.push_back(Vy(cone));
      peak = std::max(peak, Bottom(cone));
    }
    for (int i = 0; i < c.renewedFrames; ++i) EXPECT_FLOAT_EQ(vy[i], 10) << "frame " << i;
    // Then only gravity: 10 × 0.02 less per frame.
    EXPECT_NEAR(vy[c.renewedFrames], 9.8f, 1e-4);
    EXPECT_NEAR(vy[c.renewedFrames + 1], 9.6f, 1e-4);
    EXPECT_NEAR(vy[c.renewedFrames + 10], 7.8f, 1e-4);
    EXPECT_EQ(w.Jumps(), 1);
    EXPECT_EQ(Count(w.TakeEntered(), "Jump"), 1);
    EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Jump}) << "still in the air";
    peaks.push_back(peak);
  }
  for (std::size_t i = 1; i < peaks.size(); ++i)
    EXPECT_LT(peaks[i - 1], peaks[i]) << "the longer the hold, the higher the jump";
}

// Letting go ends the renewal for good: pressing again in the air neither renews the jump
// (though jumpTime is not used up) nor starts one.
TEST(MovementJump, PressingAgainInTheAirDoesNothing) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  w.CountJumps();
  w.Settle();
  w.Hold("BtnB", true);
  w.Frames(2);
  w.Hold("BtnB", false);
  w.Frames(2);
  w.Hold("BtnB", true);
  std::vector<float> vy;
  for (int i = 0; i < 5; ++i) {
    w.Frames(1);
    vy.push_back(Vy(cone));
  }
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(vy[i], 10 - 0.2f * (i + 3), 1e-4) << "frame " << i;
  EXPECT_EQ(w.Jumps(), 1);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Jump});
}

TEST(MovementJump, JumpForceIsAuthored) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->jumpForce = 4;
  cone.movement->jumpTime = 0.05f;  // renewed in the frames of 0.05 and 0.03 left
  w.Settle();
  w.Hold("BtnB", true);
  std::vector<float> vy;
  for (int i = 0; i < 4; ++i) {
    w.Frames(1);
    vy.push_back(Vy(cone));
  }
  EXPECT_FLOAT_EQ(vy[0], 4);
  EXPECT_FLOAT_EQ(vy[1], 4);
  EXPECT_FLOAT_EQ(vy[2], 4) << "0.01 s of jumpTime left is still more than 0";
  EXPECT_NEAR(vy[3], 3.8f, 1e-4);
}

struct BudgetCase {
  const char* name;
  float jumpRateTime;
  int jumps;  // starts while the button is held for 300 frames from standing
};

// jumpRateTime is spent only during a held rise and restored only by a release: while the
// budget lasts, a button held through a landing starts the next jump in the landing frame.
TEST(MovementJump, HeldThroughLandingsWhileTheBudgetLasts) {
  const BudgetCase cases[] = {
      {"budget smaller than one rise", 0.1f, 1},
      {"0.3 leaves 0.02 after one rise: one more start", 0.3f, 2},
      {"large budget: a new jump on every landing", 100, 3},
  };
  for (const BudgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    Parts cone = w.StandingCone();
    cone.movement->jumpRateTime = c.jumpRateTime;
    w.CountJumps();
    w.Settle();

    w.Hold("BtnB", true);
    w.Frames(300);
    const std::vector<long> jumps = w.SoundFrames(Jump);
    const std::vector<long> landings = w.SoundFrames(Fall);
    EXPECT_EQ(static_cast<int>(jumps.size()), c.jumps);
    EXPECT_EQ(w.Jumps(), c.jumps);
    EXPECT_EQ(Count(w.TakeEntered(), "Jump"), c.jumps);
    ASSERT_GE(landings.size(), static_cast<std::size_t>(c.jumps - 1));
    for (int i = 1; i < c.jumps; ++i)
      EXPECT_EQ(jumps[i], landings[i - 1]) << "jump " << i << " starts in the landing frame";
    w.TakeSounds();
  }
}

TEST(MovementJump, SmallBudgetStaysDownUntilReleasedAndPressedAgain) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->jumpRateTime = 0.1f;
  w.CountJumps();
  w.Settle();

  w.Hold("BtnB", true);
  w.Frames(300);  // one jump, landed at about frame 122, then standing with the button held
  EXPECT_EQ(w.Jumps(), 1);
  EXPECT_EQ(Without(w.TakeSounds(), Footsteps), (std::vector<std::string>{Jump, Fall}));
  EXPECT_NEAR(Bottom(cone), 0, 0.05);
  EXPECT_FLOAT_EQ(Vy(cone), 0);

  w.Hold("BtnB", false);
  w.Frames(1);
  EXPECT_EQ(w.Jumps(), 1) << "releasing alone does not jump";
  w.Hold("BtnB", true);
  w.Frames(1);
  EXPECT_EQ(w.Jumps(), 2);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Jump});
  EXPECT_FLOAT_EQ(Vy(cone), 10);
}

// The horizontal velocity is multiplied by jumpForce whenever the jump velocity is applied
// (twice in the frame of the start); the next walk step puts speed × direction back.
TEST(MovementJump, JumpVelocityScalesTheHorizontalVelocity) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  w.Settle();
  w.Hold("BtnRight", true);
  w.Frames(2);
  w.Hold("BtnB", true);
  w.Frames(1);
  EXPECT_FLOAT_EQ(Vx(cone), 6 * 10 * 10);
  EXPECT_FLOAT_EQ(Vy(cone), 10);
  w.Frames(1);
  EXPECT_FLOAT_EQ(Vx(cone), 6 * 10) << "the walk step's 6, renewed once";
  w.Hold("BtnB", false);
  w.Frames(1);
  EXPECT_FLOAT_EQ(Vx(cone), 6);
  EXPECT_NEAR(cone.object->GetTransform().Position().x, 6 * 5 * ConeWorld::Step, 1e-3)
      << "the multiplied velocities never reach a physics step";
}

// The attack may switch the moves off later in the frame of a jump (saving starts): the
// walk step does not run, so the scaled velocity must not reach the physics.
TEST(MovementJump, MovesSwitchedOffInTheFrameOfAJumpKeepTheWalkingSpeed) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  w.Settle();
  w.Hold("BtnRight", true);
  w.Frames(2);
  w.Hold("BtnB", true);
  w.Frames(1);
  cone.movement->SetAllow(false);
  EXPECT_FLOAT_EQ(Vx(cone), 6);
  const float x = cone.object->GetTransform().Position().x;
  w.Frames(1);
  EXPECT_NEAR(cone.object->GetTransform().Position().x - x, 6 * ConeWorld::Step, 1e-3);
}

// ---- a jump does not see the ground it has just left ------------------------------------

// Frames shorter than a physics step: after a start the body has not moved until the next
// step, so the ground test is not trusted until then. One press, one jump, one landing.
TEST(MovementJump, OneHeldJumpOneJumpSoundOneLandingWhateverTheFrameRate) {
  const double frameTimes[] = {0.02, 0.01, 0.005, 1.0 / 60, 1.0 / 144, 0.04};
  for (const double dt : frameTimes) {
    SCOPED_TRACE("frame of " + std::to_string(dt) + " s");
    ConeWorld w;
    Parts cone = w.StandingCone();
    w.CountJumps();
    w.Frames(static_cast<int>(0.5 / dt), dt);
    EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Fall}) << "the start's landing";
    w.TakeEntered();

    w.Hold("BtnB", true);
    w.Frames(static_cast<int>(std::lround(0.1 / dt)), dt);
    EXPECT_GT(Bottom(cone), 0.5f) << "rising";
    w.Hold("BtnB", false);
    w.Frames(static_cast<int>(4 / dt), dt);

    EXPECT_EQ(w.TakeSounds(), (std::vector<std::string>{Jump, Fall}));
    EXPECT_EQ(w.Jumps(), 1);
    EXPECT_EQ(Count(w.TakeEntered(), "Jump"), 1);
    EXPECT_NEAR(Bottom(cone), 0, 0.05) << "back on the floor";
  }
}

// ---- landing sound ----------------------------------------------------------------------

TEST(MovementLanding, OneLandingSoundAtTheStartAndAfterEveryJump) {
  ConeWorld w;
  w.StandingCone();
  w.Frames(10);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Fall}) << "the beginning of the level";

  for (int jump = 0; jump < 3; ++jump) {
    w.Hold("BtnB", true);
    w.Frames(3);
    w.Hold("BtnB", false);
    w.Frames(150);
  }
  EXPECT_EQ(w.TakeSounds(), (std::vector<std::string>{Jump, Fall, Jump, Fall, Jump, Fall}));
  w.Frames(50);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{}) << "standing plays nothing";
}

TEST(MovementLanding, WalkingOffALedgePlaysNoLandingSound) {
  ConeWorld w;
  w.Ground(0, 0, 4);     // the ledge ends at x = 2
  w.Ground(-3, 0, 200);  // the floor below
  Parts cone = w.MakeCone();
  w.Frictionless(*cone.object);
  w.Settle();

  w.Hold("BtnRight", true);
  w.Frames(80);
  w.Hold("BtnRight", false);
  w.Frames(20);
  EXPECT_NEAR(Bottom(cone), -3, 0.05) << "down on the floor";
  EXPECT_EQ(Without(w.TakeSounds(), Footsteps), std::vector<std::string>{});

  w.Hold("BtnB", true);
  w.Frames(1);
  w.Hold("BtnB", false);
  w.Frames(150);
  EXPECT_EQ(Without(w.TakeSounds(), Footsteps), (std::vector<std::string>{Jump, Fall}));
}

// ---- fall timer -------------------------------------------------------------------------

// A cone floating in the air (no gravity, nothing below), FallingMaxTime 0.51: after 25
// frames 0.01 s is left, the 26th frame kills it.
Parts FloatingCone(ConeWorld& w) {
  Parts cone = w.MakeCone(0, 0, 10);
  cone.movement->FallingMaxTime = 0.51f;
  return cone;
}

TEST(MovementFallTimer, DiesAfterFallingMaxTimeOffTheGround) {
  ConeWorld w;
  Parts cone = FloatingCone(w);
  w.Frames(25);
  EXPECT_FALSE(cone.cone->IsDead());
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{});
  EXPECT_TRUE(cone.movement->Allow());

  w.Frames(1);
  EXPECT_TRUE(cone.cone->IsDead());
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Death});
  EXPECT_EQ(w.TakeEntered(), std::vector<std::string>{"Dead"});
  EXPECT_FALSE(cone.movement->Allow()) << "dying disables the moves";
  EXPECT_FALSE(cone.attack->Allow());

  w.Frames(100);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{}) << "it dies once";
}

TEST(MovementFallTimer, FallingOffTheLevelKillsTheCone) {
  ConeWorld w;
  Parts cone = w.MakeCone(1, 0, 5);
  cone.movement->FallingMaxTime = 1.01f;
  w.Frames(50);
  EXPECT_FALSE(cone.cone->IsDead());
  w.Frames(1);
  EXPECT_TRUE(cone.cone->IsDead());
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Death});
}

struct TouchCase {
  const char* name;
  int airFrames;  // frames in the air before the one on the ground
  bool dead;      // already dead by then
};

// Ground contact refills the timer, even in the frame that would have been the last.
TEST(MovementFallTimer, GroundContactRefillsTheTimer) {
  const TouchCase cases[] = {
      {"ground in the 26th frame, the one that would have killed", 25, false},
      {"ground in the 27th frame: too late", 26, true},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConeWorld w;
    w.Ground();
    Parts cone = FloatingCone(w);
    w.Frames(c.airFrames);
    cone.body->SetPosition({0, 0.515f});  // onto the floor
    w.Frames(1);
    EXPECT_EQ(cone.cone->IsDead(), c.dead);
    if (c.dead) continue;
    EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Fall});

    cone.body->SetPosition({0, 10});  // and back into the air: a full FallingMaxTime again
    w.Frames(25);
    EXPECT_FALSE(cone.cone->IsDead());
    w.Frames(1);
    EXPECT_TRUE(cone.cone->IsDead());
    EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Death});
  }
}

TEST(MovementFallTimer, RunsDuringJumpsToo) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->FallingMaxTime = 1.01f;  // a full jump is in the air for about 2.4 s
  w.Settle();
  w.Hold("BtnB", true);
  w.Frames(1);  // on the ground: refilled, then the start
  w.Hold("BtnB", false);
  w.Frames(50);
  EXPECT_FALSE(cone.cone->IsDead());
  w.Frames(1);
  EXPECT_TRUE(cone.cone->IsDead());
  EXPECT_EQ(Count(w.TakeSounds(), Death), 1);
}

// ---- footsteps --------------------------------------------------------------------------

// walkSoundTimeDelay 0.29: a footstep on every 15th walking step (0.29 / 0.02 = 14.5).
TEST(MovementFootsteps, AtMostOncePerWalkSoundTimeDelay) {
  ConeWorld w;
  Parts cone = w.StandingCone(-20);
  cone.movement->walkSoundTimeDelay = 0.29f;
  w.Settle();

  w.Hold("BtnRight", true);
  w.Frames(150);
  const std::vector<long> steps = w.SoundFrames(Footsteps);
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0] - (w.frame - 150), 14) << "on the 15th walking step";
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], 15);
  EXPECT_EQ(Without(w.TakeSounds(), Footsteps), std::vector<std::string>{});

  // Standing still does not run the countdown: 10 more steps after 100 frames of rest.
  w.Hold("BtnRight", false);
  w.Frames(100);
  w.Hold("BtnLeft", true);
  w.Frames(10);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{});
  w.Frames(5);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{Footsteps});
}

// walkSoundTimeDelay 0.05: every third walking step on the ground; none from the jump to the
// landing, then one on the first walking step after it since the countdown ran out.
TEST(MovementFootsteps, NoneInTheAirAfterAJumpThenOneAtOnceAfterTheLanding) {
  ConeWorld w;
  Parts cone = w.StandingCone(-40);
  cone.movement->walkSoundTimeDelay = 0.05f;
  w.Settle();

  w.Hold("BtnRight", true);
  w.Frames(30);
  EXPECT_EQ(w.CountSounds(Footsteps), 10);
  w.TakeSounds();

  w.Hold("BtnB", true);
  w.Frames(1);
  w.Hold("BtnB", false);
  w.Frames(150);
  const std::vector<long> landings = w.SoundFrames(Fall);
  const std::vector<long> steps = w.SoundFrames(Footsteps);
  ASSERT_EQ(landings.size(), 1u);
  ASSERT_FALSE(steps.empty());
  EXPECT_GT(landings[0] - (w.frame - 150), 90) << "a long jump";
  EXPECT_EQ(steps.front(), landings[0] + 1) << "the first walking step after the landing";
  EXPECT_EQ(Without(w.TakeSounds(), Footsteps), (std::vector<std::string>{Jump, Fall}));
}

// ---- Allow ------------------------------------------------------------------------------

TEST(MovementAllow, ButtonsDoNothingWhileNotAllowed) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->walkSoundTimeDelay = 0.05f;
  w.CountJumps();
  w.Settle();
  w.Hold("BtnLeft", true);
  w.Frames(3);
  w.Hold("BtnLeft", false);
  w.TakeSounds();

  cone.movement->SetAllow(false);
  w.Hold("BtnRight", true);
  w.Hold("BtnB", true);
  w.Frames(20);
  EXPECT_EQ(w.TakeSounds(), std::vector<std::string>{}) << "no jump, no footsteps";
  EXPECT_EQ(w.Jumps(), 0);
  EXPECT_EQ(Count(w.TakeEntered(), "Jump"), 0);
  EXPECT_EQ(Movement::ConeDirection, -1) << "the last values stay";
  EXPECT_EQ(Axis(cone), -1);
  EXPECT_NEAR(FacingX(cone), -1, 1e-5) << "no turn";
  EXPECT_FLOAT_EQ(Vx(cone), -6) << "the body keeps the velocity physics gives it";
  EXPECT_FLOAT_EQ(Vy(cone), 0);

  cone.movement->SetAllow(true);
  w.Frames(1);
  EXPECT_EQ(Movement::ConeDirection, 1);
  EXPECT_EQ(w.Jumps(), 1);
  EXPECT_EQ(Count(w.TakeSounds(), Jump), 1);
}

TEST(MovementAllow, TheFallTimerStopsWhileNotAllowed) {
  ConeWorld w;
  Parts cone = FloatingCone(w);
  w.Frames(10);  // 0.31 s left
  cone.movement->SetAllow(false);
  w.Frames(100);
  EXPECT_FALSE(cone.cone->IsDead());
  cone.movement->SetAllow(true);
  w.Frames(15);
  EXPECT_FALSE(cone.cone->IsDead()) << "neither run nor refilled while not allowed";
  w.Frames(1);
  EXPECT_TRUE(cone.cone->IsDead());
}

// ---- lifecycle --------------------------------------------------------------------------

class Listener {
 public:
  int calls = 0;
  void Heard() { ++calls; }
};

TEST(MovementLifecycle, CreationRemovesEarlierJumpListeners) {
  ConeWorld w;
  Listener stale;
  Movement::OnJumping.Add(&stale, &Listener::Heard);
  Parts cone = w.StandingCone();
  Listener fresh;
  Movement::OnJumping.Add(&fresh, &Listener::Heard);
  w.Settle();
  w.Hold("BtnB", true);
  w.Frames(1);
  EXPECT_EQ(stale.calls, 0);
  EXPECT_EQ(fresh.calls, 1);
  EXPECT_TRUE(cone.movement->Allow());
}

TEST(MovementLifecycle, StartAllowsAndTheGroundParameterFollowsTheGroundTest) {
  ConeWorld w;
  Parts cone = w.StandingCone();
  cone.movement->SetAllow(false);
  w.Frames(1);
  EXPECT_TRUE(cone.movement->Allow()) << "Start sets Allow";
  EXPECT_TRUE(cone.animator->GetBool("Ground"));
  w.Hold("BtnB", true);
  w.Frames(1);
  EXPECT_FALSE(cone.animator->GetBool("Ground")) << "set false by the jump start";
  w.Frames(1);
  EXPECT_FALSE(cone.animator->GetBool("Ground"));
}

}  // namespace
