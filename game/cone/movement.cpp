/*
 * Turns held buttons into velocities on the parent's rigidbody. Update() tests the ground, lands
 * the cone or runs its fall timer, then starts or renews a jump; FixedUpdate() sets the walking
 * velocity and leaves the vertical one alone. The two share leavingGround and unscaledVelocityX,
 * which a jump sets and the next physics step clears. While allow is false, neither of them moves
 * the cone.
 */
#include "game/cone/movement.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/cone/cone.hpp"
#include "game/input/input_touch_values.hpp"

void Movement::Describe(engine::TypeBuilder<Movement>& type) {
  type.Field("speed", &Movement::speed)
      .Field("jumpForce", &Movement::jumpForce)
      .Field("jumpTime", &Movement::jumpTime)
      .Field("feetPosition", &Movement::feetPosition)
      .Field("groundCheckRadio", &Movement::groundCheckRadio)
      .Field("groundMask", &Movement::groundMask)
      .Field("jumpRateTime", &Movement::jumpRateTime)
      .Field("walkSoundTimeDelay", &Movement::walkSoundTimeDelay)
      .Field("FallingMaxTime", &Movement::FallingMaxTime);
}

// Listeners of an earlier scene go; this scene's subscribe before their first frame.
void Movement::Awake() { OnJumping.Clear(); }

void Movement::Start() {
  rgCone = GetGameObject().GetComponentInParent<engine::Rigidbody2D>();
  animator = GetGameObject().GetComponentInParent<engine::Animator>();
  groundSoundControl = true;
  allow = true;
  jumpRateTimeTemp = jumpRateTime;
  walkSoundTimeDelayTemp = walkSoundTimeDelay;
  fallingMaxTimeTmp = FallingMaxTime;
}

void Movement::Update() {
  if (!allow) return;
  const bool jumpHeld = InputTouchValues::IsHeld("BtnB");
  // The overlap is ignored until a physics step has run after a jump; otherwise the next frame
  // would count as a landing and set "Ground" back to true.
  touchingGround = !leavingGround && TestGround();
  if (touchingGround) {
    Land();
  } else {
    Fall();
    if (!allow) return;  // the fall killed the cone
  }
  // HoldJump() spends jumpRateTimeTemp and a release refills it, so a button kept down jumps again
  // on landing only while some is left. At 0.01 s a frame, a full jump of 0.25 s spends about 0.26
  // of the 0.3 s, which leaves about 0.04 s for another.
  if (jumpHeld && touchingGround && jumpRateTimeTemp > 0) StartJump();
  if (jumpHeld && alreadyJumping) HoldJump();
  if (!jumpHeld) {
    alreadyJumping = false;
    jumpRateTimeTemp = jumpRateTime;
  }
}

bool Movement::TestGround() const {
  const auto* physics = GetWorld().FindSystem<engine::PhysicsWorld>();
  // Without a physics system the cone counts as airborne, so the fall timer keeps running.
  if (!physics) return false;
  const engine::GameObject& feet = feetPosition ? *feetPosition : GetGameObject();
  const engine::Vector3 centre = feet.GetTransform().Position();
  return physics->OverlapCircle({centre.x, centre.y}, groundCheckRadio, groundMask) != nullptr;
}

// Runs on every grounded frame. groundSoundControl is armed by Start() and by each jump, so the
// landing sound plays once for each of them instead of every frame.
void Movement::Land() {
  if (animator) animator->SetBool("Ground", true);
  if (groundSoundControl) {
    PostSound(*this, "Play_Character_Fall");
    groundSoundControl = false;
  }
  fallingMaxTimeTmp = FallingMaxTime;
}

// Counts all time off the ground, the rise of a jump included; Land() refills it. With
// FallingMaxTime at 3, the cone dies after three seconds without touching the ground.
void Movement::Fall() {
  fallingMaxTimeTmp -= GetWorld().GetTime().DeltaTime();
  if (fallingMaxTimeTmp > 0) return;
  if (Cone* cone = GetGameObject().GetComponentInParent<Cone>()) cone->Die();
}

void Movement::StartJump() {
  ApplyJumpVelocity();
  alreadyJumping = true;
  leavingGround = true;
  jumpTimeTemp = jumpTime;
  if (animator) {
    animator->SetTrigger("Jump");
    animator->SetBool("Ground", false);
  }
  PostSound(*this, "Play_Character_Jump");
  groundSoundControl = true;
  if (OnJumping.HasHandlers()) OnJumping.Raise();
}

void Movement::HoldJump() {
  const float dt = GetWorld().GetTime().DeltaTime();
  jumpRateTimeTemp -= dt;
  if (jumpTimeTemp > 0) {
    ApplyJumpVelocity();
    jumpTimeTemp -= dt;
  } else {
    alreadyJumping = false;
  }
}

void Movement::ApplyJumpVelocity() {
  if (!rgCone) return;
  // Only the first call after a walk step records the velocity, since later calls would read one
  // that is already scaled. Walking right at 6 with a jumpForce of 10, the body has 60 after the
  // first call while 6 is kept here.
  if (!unscaledVelocityX) unscaledVelocityX = rgCone->Velocity().x;
  rgCone->SetVelocity({rgCone->Velocity().x * jumpForce, jumpForce});
}

// Switched off between a jump and the next walk step, the scaled horizontal velocity would
// reach the physics and fling the cone across the level.
void Movement::SetAllow(bool value) {
  if (!value && unscaledVelocityX && rgCone) {
    rgCone->SetVelocity({*unscaledVelocityX, rgCone->Velocity().y});
  }
  allow = value;
}

void Movement::FixedUpdate() {
  // Both resets come before the allow test, so what a jump left behind does not survive a spell
  // with movement switched off.
  leavingGround = false;
  unscaledVelocityX.reset();
  if (!allow) return;
  const float step = GetWorld().GetTime().DeltaTime();
  if (InputTouchValues::IsHeld("BtnRight")) {
    direction = 1;
  } else if (InputTouchValues::IsHeld("BtnLeft")) {
    direction = -1;
  } else {
    direction = 0;
  }
  // The delay also runs down in the air, where no footstep is posted, so a step can be due as soon
  // as the cone lands.
  if (direction != 0) walkSoundTimeDelayTemp -= step;

  // Without a direction the rotation is left alone, so a standing cone keeps facing the way it
  // last walked.
  if (rgCone && direction != 0) {
    rgCone->GetTransform().SetEulerAngles({0, direction == 1 ? 0.0f : 180.0f, 0});
  }
  if (direction != 0 && !groundSoundControl && walkSoundTimeDelayTemp < 0) {
    PostSound(*this, "Play_Character_Footsteps");
    walkSoundTimeDelayTemp = walkSoundTimeDelay;
  }
  ConeDirection = direction;
  if (animator) animator->SetInteger("HorizontalAxis", direction);
  if (rgCone) rgCone->SetVelocity({speed * static_cast<float>(direction), rgCone->Velocity().y});
}
