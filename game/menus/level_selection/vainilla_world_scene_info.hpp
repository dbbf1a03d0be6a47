#pragma once

#include "engine/core/component.hpp"

// Records that the player is in the level selection.
class VainillaWorldSceneInfo : public engine::Component {
 protected:
  void Start() override;
};
