#pragma once

#include "engine/core/component_type.hpp"

// A jumping zombie's life.
class ZombieJumper : public engine::Component {
 public:
  int Lives = 1;  // blows it survives

  static void Describe(engine::TypeBuilder<ZombieJumper>& type) {
    type.Field("Lives", &ZombieJumper::Lives);
  }

  // A blow: the zombie loses a life, or dies when it has none left.
  void TakeSwingDamage(float angleX, float angleY, float force, float direction, float torque);
};
