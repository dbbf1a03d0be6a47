#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/cone/cone_data.hpp"

// The one action button: saving, picking up, a swing on the ground or a jump attack,
// accepted once per press and no faster than `waitAttackTime`.
class Attack : public engine::Component {
 public:
  engine::Handle<ConeData> Data;
  float waitAttackTime = 0.3f;

  static void Describe(engine::TypeBuilder<Attack>& type) {
    type.Field("Data", &Attack::Data).Field("waitAttackTime", &Attack::waitAttackTime);
  }

  bool Allow() const { return allow; }
  void SetAllow(bool value) { allow = value; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ChooseAction();

  engine::Handle<engine::Animator> animator;
  float waitAttackTimeTemp = 0;
  bool readyAttack = true;
  bool allow = true;
};
