#pragma once

#include "engine/core/component_type.hpp"
#include "game/destructibles/destructible_object.hpp"

// A jar the spoon can break.
class Jar : public DestructibleObject {
 public:
  static void Describe(engine::TypeBuilder<Jar>& type) {
    type.Operation("TakeDamage", &Jar::TakeDamage);
  }

  // The break's effects come with the level's destructibles; a blow only marks it yet.
  void TakeDamage() override { Broken = true; }
};
