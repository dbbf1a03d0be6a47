#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/world_system.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/collision_layers.hpp"
#include "engine/physics/contact_dispatch.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_material_library.hpp"
#include "engine/physics/raycast_hit2d.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class World;

// The one Box2D world of a game world. It joins the world's frame when made and leaves it
// when destroyed; gravity and the collision table come from the project settings.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  Vector2 Gravity() const;
  void SetGravity(Vector2 value);
  const CollisionLayers& Layers() const { return layers; }
  void SetLayersCollide(int a, int b, bool collide);
  PhysicsMaterialLibrary& Materials() { return materials; }

  // Queries see trigger areas too. The ray's hit is the nearest along it.
  std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                      const LayerMask& mask) const;
  Collider2D* OverlapPoint(Vector2 point, const LayerMask& mask) const;
  Collider2D* OverlapCircle(Vector2 centre, float radius, const LayerMask& mask) const;
  std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                            const LayerMask& mask) const;

  // Bodies follow moved transforms, Box2D steps, transforms follow bodies, then the
  // contact call-backs.
  void PhysicsStep() override;

  b2World& Box2D() { return box2d; }
  std::size_t TouchingPairs() const { return contacts.TouchingPairs(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  void Enlist(Collider2D& collider);
  void Delist(Collider2D& collider);
  void Enlist(Rigidbody2D& body) { bodies.push_back(&body); }
  void Delist(Rigidbody2D& body) { std::erase(bodies, &body); }
  void DeliverContacts();
  std::uint16_t Bits(const LayerMask& mask) const;

  World& world;
  b2World box2d;
  CollisionLayers layers;
  PhysicsMaterialLibrary materials;
  ContactDispatch contacts;
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::uint64_t nextSerial = 1;
};

}  // namespace engine
