#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"

// The minigame's piñata.
class Piñata : public engine::Component {
 public:
  // Raised on every punch.
  static inline engine::Event<> OnPunch;

  bool Destroyed = false;  // true once it has exploded
  float LastPunchForce = 0;
  float LastPunchDirection = 0;

  void TakePunch(float force, float direction);

 protected:
  void Awake() override { OnPunch.Clear(); }
};
