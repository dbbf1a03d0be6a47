#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/ice_cream/ice_cream_container.hpp"

// What the cone's parts share.
class ConeData : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> rgCone;  // set by the cone before the first frame
  bool ContainerDetected = false;              // in a level container's area with balls
  engine::Vector3 ContainerPosition;
  engine::Handle<::IceCreamContainer> IceCreamContainer;  // the cone's carried balls

  static void Describe(engine::TypeBuilder<ConeData>& type) {
    type.Field("IceCreamContainer", &ConeData::IceCreamContainer);
  }

  bool IceCreamDetected() const { return iceCreamDetected; }
  void SetIceCreamDetected(bool value) { iceCreamDetected = value; }

 protected:
  void Start() override;

 private:
  bool iceCreamDetected = false;
};
