#pragma once

#include "engine/app/app.hpp"
#include "engine/core/component_registry.hpp"

namespace game {

// Every component type that the game's data may name.
void RegisterComponents(engine::ComponentRegistry& registry);

// The first scene, the per-user folder and what the game binds on a new world.
engine::GameDescription Description();

}  // namespace game
