#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "game/cone/cone.hpp"

// Kept for levels that carry it; the keyboard source drives the cone.
class KeyboardControls : public engine::Component {
 public:
  engine::Handle<Cone> cone;

 protected:
  void Start() override { cone = GetGameObject().GetComponentInParent<Cone>(); }
};
