#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/math/vector3.hpp"

// Keeps the camera on the cone: snaps when close, glides when far.
class Following : public engine::Component {
 public:
  engine::Handle<engine::GameObject> cone;
  engine::Vector3 offset;
  float speed = 10;              // gliding speed, units per second
  float distanceCameraCone = 1;  // beyond this the camera glides instead of snapping

  static void Describe(engine::TypeBuilder<Following>& type);

 protected:
  void LateUpdate() override;

 private:
  engine::Vector3 newPosition;
  engine::Vector3 lastPosition;
};
