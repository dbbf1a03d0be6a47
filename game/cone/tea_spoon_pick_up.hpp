#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

// The spoon's pick-up trigger: balls it rests on join the cone's container.
class TeaSpoonPickUp : public engine::Component {
 public:
  engine::Handle<engine::GameObject> ConeIceCreamContainer;

  static void Describe(engine::TypeBuilder<TeaSpoonPickUp>& type) {
    type.Field("ConeIceCreamContainer", &TeaSpoonPickUp::ConeIceCreamContainer);
  }

 protected:
  void Start() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
};
