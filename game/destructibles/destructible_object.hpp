#pragma once

#include "engine/core/component.hpp"

// Something the spoon can break.
class DestructibleObject : public engine::Component {
 public:
  bool Broken = false;  // whole until the first blow

  virtual void TakeDamage() = 0;
};
