#pragma once

#include <vector>

#include "engine/input/game_pads.hpp"
#include "game/input/input_controller.hpp"

// The controller source is the third of a level's input sources. It rewrites the direction
// entries every frame, so it may run only while a controller is connected: otherwise it
// would release the keys and the on-screen buttons the player is holding.
void ValidateConnectControl(const std::vector<InputController*>& sources,
                            const engine::GamePads& pads);
