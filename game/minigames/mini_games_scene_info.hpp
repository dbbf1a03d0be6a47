#pragma once

#include "engine/core/component.hpp"

// Records that the player is in the minigame menu.
class MiniGamesSceneInfo : public engine::Component {
 protected:
  void Awake() override;
};
