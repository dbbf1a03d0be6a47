#pragma once

#include "engine/animation/state_behaviour_registry.hpp"
#include "engine/app/app.hpp"
#include "engine/core/component_registry.hpp"

namespace game {

// Every component type that the game's data may name.
void RegisterComponents(engine::ComponentRegistry& registry);

// Every state behaviour type that the game's animation controllers may name.
void RegisterStateBehaviours(engine::StateBehaviourRegistry& registry);

// The first scene, the per-user folder and what the game binds on a new world.
engine::GameDescription Description();

}  // namespace game
