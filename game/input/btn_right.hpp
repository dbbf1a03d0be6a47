#pragma once

#include "engine/core/component_type.hpp"

// Sits on the on-screen right button; a probe that the touch reaches it.
class BtnRight : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnRight>& type) {
    type.Operation("PressTouchButtonRight", &BtnRight::PressTouchButtonRight);
  }

  void PressTouchButtonRight();
};
