#pragma once

#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/math/vector3.hpp"
#include "game/ice_cream/ice_cream_ball_states.hpp"

class IceCreamContainer;

// The state a ball's components share.
class IceCreamBallData : public engine::Component {
 public:
  IceCreamBallStates State = IceCreamBallStates::IdleSad;
  engine::Handle<engine::GameObject> IceCreamContainer;  // the cone's container it follows
  engine::Handle<::IceCreamContainer> InstanceIceCreamContainer;
  engine::Vector3 ContainerPosition;  // the level container it is thrown to

  static void Describe(engine::TypeBuilder<IceCreamBallData>& type) {
    type.Field("State", &IceCreamBallData::State);
  }
};
