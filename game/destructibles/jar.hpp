#pragma once

#include "engine/core/component_type.hpp"
#include "game/destructibles/destructible_object.hpp"

// A jar the spoon can break.
class Jar : public DestructibleObject {
 public:
  static void Describe(engine::TypeBuilder<Jar>& type) {
    type.Operation("TakeDamage", &Jar::TakeDamage);
  }

  // Breaking comes with the level's destructibles; a blow changes nothing yet.
  void TakeDamage() override {}
};
