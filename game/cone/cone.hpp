#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/singleton_slot.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"

class Attack;
class ConeData;
class Movement;

// The player character: bites, the hurt reaction and its blinking invincibility, death,
// the win animations, the saving sequence, and the switch for all of the cone's moves.
class Cone : public engine::Component {
 public:
  static inline engine::SingletonSlot<Cone> Instance;
  // Raised with true when hurt while carrying balls, with false on death.
  static inline engine::Event<bool> OnHurt;
  static inline engine::Event<> OnDeath;
  static inline bool SavingIceCreamBalls = false;

  bool WithIceCreamBalls = false;  // written by the cone's container after every change
  float InvencibleTime = 1.5f;
  engine::Color ColorA{1, 1, 1, 1};
  engine::Color ColorB{1, 1, 1, 0.3f};
  engine::Handle<engine::SpriteRenderer> Sprite;
  float BlinkTime = 8;
  bool HurtAnimation = false;

  static void Describe(engine::TypeBuilder<Cone>& type);

  void Die();
  void DisableMoves();
  void PublicEnableMoves() { EnableMoves(); }
  // Called by a level container's area on every physics step the cone is inside it, and
  // with (false, zero) when the cone leaves it.
  void CanISaveIceCreamBalls(bool containerState, engine::Vector3 containerPosition);
  void ActiveWin(bool superWin);
  void DoIHaveIceCreamBalls(bool res) { WithIceCreamBalls = res; }
  void EnterContainerZone(bool containerDetected);

  bool IsHurting() const { return hurting; }
  bool IsDead() const { return dead; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void Hurt();
  void EnableMoves();
  // The end of the hurt clip calls it.
  void FinishHurtAnimation();
  void FinishSaving();
  void IceCreamContainer_OnCountChanged(int) {}
  void Blink();

  float invencibleTimeTemp = 0;
  bool hurting = false;
  bool dead = false;
  engine::Handle<ConeData> data;
  engine::Handle<engine::Animator> animator;
  engine::Handle<Movement> movement;
  engine::Handle<Attack> attack;
};
