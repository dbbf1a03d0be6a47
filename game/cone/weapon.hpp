#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

// Marks a weapon object and keeps its state machine at hand.
class Weapon : public engine::Component {
 public:
  engine::Animator* Anim() const { return anim.Get(); }

 protected:
  void Start() override { anim = GetGameObject().GetComponent<engine::Animator>(); }

 private:
  engine::Handle<engine::Animator> anim;
};
