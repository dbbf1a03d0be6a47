#pragma once

#include "engine/core/component_type.hpp"
#include "game/destructibles/destructible_object.hpp"

// A block of ice the spoon can break.
class Ice : public DestructibleObject {
 public:
  static void Describe(engine::TypeBuilder<Ice>& type) {
    type.Operation("TakeDamage", &Ice::TakeDamage);
  }

  // The break's effects come with the level's destructibles; a blow only marks it yet.
  void TakeDamage() override { Broken = true; }
};
