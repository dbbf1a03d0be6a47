#pragma once

#include "engine/core/component_type.hpp"

// Reloads the test scene, for a button or a keyframe.
class Reset : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Reset>& type) {
    type.Operation("ResetLevel", &Reset::ResetLevel);
  }

  void ResetLevel();
};
