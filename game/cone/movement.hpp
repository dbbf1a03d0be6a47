#pragma once

#include <optional>

#include "engine/animation/animator.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/rigidbody2d.hpp"

// Walks and jumps the cone from the control-state table. The jump step, with the ground
// test and the fall timer, runs every frame; the walk step every physics step.
class Movement : public engine::Component {
 public:
  // The direction of the last walk step: -1, 0 or 1.
  static inline int ConeDirection = 0;
  // Raised at the start of every jump.
  static inline engine::Event<> OnJumping;

  float speed = 6;
  float jumpForce = 10;
  float jumpTime = 0.25f;  // how long a held button keeps renewing the jump
  engine::Handle<engine::GameObject> feetPosition;
  float groundCheckRadio = 0.2f;
  engine::LayerMask groundMask;
  float jumpRateTime = 0.3f;  // held-jump time that may be spent before a release
  float walkSoundTimeDelay = 0.3f;
  float FallingMaxTime = 3;

  static void Describe(engine::TypeBuilder<Movement>& type);

  bool Allow() const { return allow; }
  void SetAllow(bool value);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  bool TestGround() const;
  void Land();
  void Fall();
  void StartJump();
  void HoldJump();
  void ApplyJumpVelocity();

  engine::Handle<engine::Rigidbody2D> rgCone;
  engine::Handle<engine::Animator> animator;
  bool touchingGround = false;
  float jumpTimeTemp = 0;
  bool alreadyJumping = false;
  // Set by a jump, cleared by the next physics step: until then the feet still touch the
  // ground the jump left.
  bool leavingGround = false;
  // The horizontal velocity before a jump scaled it, until the next walk step puts it back.
  std::optional<float> unscaledVelocityX;
  int direction = 0;
  float jumpRateTimeTemp = 0;
  float walkSoundTimeDelayTemp = 0;
  bool groundSoundControl = true;
  float fallingMaxTimeTmp = 0;
  bool allow = true;
};
