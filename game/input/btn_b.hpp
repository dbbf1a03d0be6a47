#pragma once

#include "engine/core/component_type.hpp"

// Sits on the on-screen jump button; the jump itself comes from the control-state table.
class BtnB : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnB>& type) { type.Operation("Jump", &BtnB::Jump); }

  void Jump() {}
};
