#pragma once

namespace engine {

class ComponentRegistry;

// Rigidbody2D and the colliders, under their own names.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
