#pragma once

#include "engine/core/component.hpp"

// Something the spoon can break.
class DestructibleObject : public engine::Component {
 public:
  virtual void TakeDamage() = 0;
};
