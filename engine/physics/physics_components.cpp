/*
 * Adds the rigid body and the collider shapes to a component registry.
 */
#include "engine/physics/physics_components.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

// The names are plain strings, independent of the C++ identifiers: renaming a class does not
// change its registered name, and a new shape needs a line of its own here.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<Rigidbody2D>("Rigidbody2D");
  registry.Add<BoxCollider2D>("BoxCollider2D");
  registry.Add<CircleCollider2D>("CircleCollider2D");
  registry.Add<CapsuleCollider2D>("CapsuleCollider2D");
  registry.Add<PolygonCollider2D>("PolygonCollider2D");
  registry.Add<EdgeCollider2D>("EdgeCollider2D");
}

}  // namespace engine
