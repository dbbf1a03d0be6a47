/*
 * Runs the player's hurt, death, win and saving states and switches attack and movement on or off
 * to match. A Zombi collision leads to Hurt, which either starts the hurt animation or calls Die.
 * When the animation finishes, FinishHurtAnimation gives the moves back and LateUpdate begins
 * counting down the blinking invincibility. Saving is driven from outside through
 * CanISaveIceCreamBalls and shares its container flags with Attack through ConeData.
 */
#include "game/cone/cone.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collision2d.hpp"
#include "game/audio/post_sound.hpp"
#include "game/cone/attack.hpp"
#include "game/cone/cone_data.hpp"
#include "game/cone/cone_saving_behaviour.hpp"
#include "game/cone/movement.hpp"
#include "game/ice_cream/ice_cream_container.hpp"

void Cone::Describe(engine::TypeBuilder<Cone>& type) {
  type.Field("InvencibleTime", &Cone::InvencibleTime)
      .Field("ColorA", &Cone::ColorA)
      .Field("ColorB", &Cone::ColorB)
      .Field("Sprite", &Cone::Sprite)
      .Field("BlinkTime", &Cone::BlinkTime)
      .Operation("FinishHurtAnimation", &Cone::FinishHurtAnimation)
      .Operation("Die", &Cone::Die)
      .Operation("PublicEnableMoves", &Cone::PublicEnableMoves)
      .Operation("DisableMoves", &Cone::DisableMoves);
}

void Cone::Awake() {
  IceCreamContainer::OnCountChanged.Add(this, &Cone::IceCreamContainer_OnCountChanged);
  // The event is static and outlives a cone, so old handlers are dropped here; anything that
  // subscribes before this Awake is lost.
  OnDeath.Clear();
  Instance.Claim(*this);
}

void Cone::OnDestroy() {
  IceCreamContainer::OnCountChanged.Remove(this, &Cone::IceCreamContainer_OnCountChanged);
}

void Cone::Start() {
  hurting = false;
  dead = false;
  invencibleTimeTemp = InvencibleTime;
  const engine::GameObject& object = GetGameObject();
  animator = object.GetComponent<engine::Animator>();
  data = object.GetComponentInChildren<ConeData>();
  movement = object.GetComponentInChildren<Movement>();
  attack = object.GetComponentInChildren<Attack>();
  // Attack reads this body for its ground check and to find its way back to the Cone.
  if (data) data->rgCone = object.GetComponent<engine::Rigidbody2D>();
}

void Cone::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // `hurting` stays true through the animation and the blinking after it, so new contacts do
  // nothing in that time.
  if (collision.Other && collision.Other->CompareTag("Zombi") && !hurting) Hurt();
}

// Carrying balls costs a knockback and the moves; carrying none means death. The first case asks
// the container itself, the second the flag the container writes.
void Cone::Hurt() {
  if (HurtAnimation) return;
  const IceCreamContainer* container = data ? data->IceCreamContainer.Get() : nullptr;
  if (container && container->DoYouHaveIceCreamBalls()) {
    if (OnHurt.HasHandlers()) OnHurt.Raise(true);
    if (animator) animator->SetTrigger("Hurt");
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>()) {
      body->AddForce({-100, 100}, engine::ForceMode2D::Force);
    }
    HurtAnimation = true;
    hurting = true;
    PostSound(*this, "Play_Character_Hurt");
    DisableMoves();
  } else if (!WithIceCreamBalls && !dead) {
    Die();
  }
}

void Cone::Die() {
  if (dead) return;
  if (OnHurt.HasHandlers()) OnHurt.Raise(false);
  if (animator) animator->SetTrigger("Dead");
  // Set before OnDeath is raised, so a handler that calls Die again returns at once.
  dead = true;
  PostSound(*this, "Play_Character_Death");
  DisableMoves();
  if (OnDeath.HasHandlers()) OnDeath.Raise();
}

void Cone::LateUpdate() {
  // The countdown waits for the hurt animation to end, so InvencibleTime is added after the clip
  // rather than overlapping it.
  if (HurtAnimation || !hurting) return;
  if (invencibleTimeTemp <= 0) {
    hurting = false;
    invencibleTimeTemp = InvencibleTime;
    return;
  }
  Blink();
  invencibleTimeTemp -= GetWorld().GetTime().DeltaTime();
}

void Cone::Blink() {
  if (!Sprite) return;
  // A triangle wave of period 2: 0 -> 1 -> 0 ...
  const double phase = std::fmod(GetWorld().GetTime().Time() * BlinkTime, 2.0);
  // With BlinkTime 8 a full cycle takes 0.25 s: at 0.125 s the phase is 1 and the tint is ColorB,
  // at 0.1875 s the phase is 1.5 and the blend 0.5.
  const auto blend = static_cast<float>(phase <= 1 ? phase : 2 - phase);
  Sprite->Tint = engine::Color::Lerp(ColorA, ColorB, std::fabs(blend));
}

void Cone::ActiveWin(bool superWin) {
  if (animator) animator->SetTrigger(superWin ? "Win" : "NormalWin");
  PostSound(*this, superWin ? "Play_Character_SuperWin" : "Play_Character_Win");
  DisableMoves();
}

void Cone::DisableMoves() {
  if (attack) attack->SetAllow(false);
  if (movement) movement->SetAllow(false);
}

void Cone::EnableMoves() {
  if (movement) movement->SetAllow(true);
  if (attack) attack->SetAllow(true);
}

// Until this runs, Hurt returns early and the invincibility countdown stands still.
void Cone::FinishHurtAnimation() {
  HurtAnimation = false;
  EnableMoves();
}

void Cone::EnterContainerZone(bool containerDetected) {
  if (data) data->ContainerDetected = containerDetected;
}

// With balls, the state decides between saving and just clearing the container flag. Without
// balls, saving finishes whatever the state is, which also turns the moves back on.
void Cone::CanISaveIceCreamBalls(bool containerState, engine::Vector3 containerPosition) {
  const IceCreamContainer* container = data ? data->IceCreamContainer.Get() : nullptr;
  const int count = container ? container->IceCreamCount : 0;
  if (containerState && count >= 1) {
    // `data` needs no check here or below, as a count above zero can only come from a container
    // reached through it.
    data->ContainerDetected = true;
    data->ContainerPosition = containerPosition;
    SavingIceCreamBalls = true;
    // Once the saving time is below zero, this takes back the two flags just set.
    if (ConeSavingBehaviour::ActualSavingTime < 0) FinishSaving();
    return;
  }
  if (count > 0) {
    data->ContainerDetected = false;
    return;
  }
  FinishSaving();
}

// Gives back the moves that Attack took away when it triggered the saving animation.
void Cone::FinishSaving() {
  SavingIceCreamBalls = false;
  if (animator) animator->SetBool("ConeSavingFinish", true);
  EnableMoves();
  if (data) data->ContainerDetected = false;
}
