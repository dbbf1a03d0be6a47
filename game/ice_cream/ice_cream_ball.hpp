#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/math/vector3.hpp"
#include "game/ice_cream/ice_cream_ball_data.hpp"

// A ball's public face, on its root object (the one that carries the rigid body and the tag
// "IceCreamBall").
class IceCreamBall : public engine::Component {
 public:
  engine::Handle<IceCreamBallData> Data;
  // Raised with the ball's own object when that object is destroyed.
  engine::Event<engine::GameObject*> OnSave;

  static void Describe(engine::TypeBuilder<IceCreamBall>& type) {
    type.Operation("Die", &IceCreamBall::Die);
  }

  // Starts following `container`; only a sad or lost ball accepts.
  void PickUp(engine::Transform& container);
  // Throws the ball towards a level container, whatever its state.
  void Save(engine::Vector3 containerPosition);
  void Die();

  IceCreamBallStates State() const;

 protected:
  void Start() override;
  void OnDestroy() override;
};
