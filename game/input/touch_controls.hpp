#pragma once

#include "engine/core/component_type.hpp"
#include "engine/physics/layer_mask.hpp"

// A horizontal axis of its own from fingers resting on "BtnLeft" and "BtnRight". Nothing
// reads it; the cone follows the control-state table.
class TouchControls : public engine::Component {
 public:
  float HorizontalAxis = 0;  // -1, 0 or 1
  engine::LayerMask layerMask;
  float rayDistance = 0;

  static void Describe(engine::TypeBuilder<TouchControls>& type) {
    type.Field("layerMask", &TouchControls::layerMask)
        .Field("rayDistance", &TouchControls::rayDistance);
  }

 protected:
  void Start() override { HorizontalAxis = 0; }
  void Update() override;

 private:
  bool reported = false;
};
