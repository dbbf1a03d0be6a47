#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/cone/cone_data.hpp"

// A trigger area near the cone that notices a ball which can be picked up.
class ConeIceCreamDetector : public engine::Component {
 public:
  engine::Handle<ConeData> Data;

  static void Describe(engine::TypeBuilder<ConeIceCreamDetector>& type) {
    type.Field("Data", &ConeIceCreamDetector::Data);
  }

 protected:
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};
