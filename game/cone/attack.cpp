/*
 * Turns the held action button into one animation trigger chosen from the cone's situation. Update
 * accepts a press, then blocks further ones until a countdown has run out and the button is up.
 */
#include "game/cone/attack.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/cone/cone.hpp"
#include "game/input/input_touch_values.hpp"

void Attack::Start() {
  animator = GetGameObject().GetComponentInParent<engine::Animator>();
  readyAttack = true;
  allow = true;
  waitAttackTimeTemp = waitAttackTime;
}

void Attack::Update() {
  // Also freezes the countdown, so time spent disallowed does not count towards the next attack.
  if (!allow) return;
  const bool held = InputTouchValues::IsHeld("BtnA");
  if (held && readyAttack) {
    ChooseAction();
    PostSound(*this, "Play_Character_BateWave");
    readyAttack = false;
    waitAttackTimeTemp = waitAttackTime;
  }
  if (!readyAttack) {
    waitAttackTimeTemp -= GetWorld().GetTime().DeltaTime();
    // Both conditions are needed: without the release check, holding the button would repeat the
    // attack after every wait.
    if (waitAttackTimeTemp < 0 && !held) readyAttack = true;
  }
}

// The order sets the priority: saving at a container beats picking up, which beats swinging.
void Attack::ChooseAction() {
  if (!Data || !animator) return;
  if (Data->ContainerDetected) {
    animator->SetTrigger("ConeSavingStart");
    if (Data->rgCone) {
      if (Cone* cone = Data->rgCone->GetGameObject().GetComponent<Cone>()) cone->DisableMoves();
    }
  } else if (Data->IceCreamDetected()) {
    animator->SetTrigger("PickUp");
  } else if (Data->rgCone && Data->rgCone->Velocity().y == 0) {
    animator->SetTrigger(GetWorld().GetRandom().Range(1, 3) == 1 ? "AttackTeaSpoon1"
                                                                 : "AttackTeaSpoon2");
  } else {
    animator->SetTrigger("JumpAttack");
  }
}
