#pragma once

#include "engine/core/component.hpp"

namespace MenuMiniGame {

// Marks a minigame's play control; no behaviour.
class PlayMinigame : public engine::Component {};

}  // namespace MenuMiniGame
