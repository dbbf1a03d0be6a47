#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/cone/cone.hpp"

// Sits on the on-screen jump button; the jump itself comes from the control-state table.
class BtnB : public engine::Component {
 public:
  engine::Handle<Cone> cone;

  static void Describe(engine::TypeBuilder<BtnB>& type) {
    type.Field("cone", &BtnB::cone).Operation("Jump", &BtnB::Jump);
  }

  void Jump() {}
};
