#pragma once

#include "engine/core/component_type.hpp"

// What a swing gave the zombie.
struct SwingBlow {
  float angleX = 0;
  float angleY = 0;
  float force = 0;
  float direction = 0;
  float torque = 0;
  bool operator==(const SwingBlow&) const = default;
};

// A jumping zombie's life.
class ZombieJumper : public engine::Component {
 public:
  int Lives = 1;       // blows it survives
  SwingBlow LastBlow;  // the latest swing taken

  static void Describe(engine::TypeBuilder<ZombieJumper>& type) {
    type.Field("Lives", &ZombieJumper::Lives);
  }

  // A blow: the zombie loses a life, or dies when it has none left.
  void TakeSwingDamage(float angleX, float angleY, float force, float direction, float torque);
};
