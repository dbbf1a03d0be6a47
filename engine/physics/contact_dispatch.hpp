#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/physics/collision2d.hpp"

namespace engine {

class Collider2D;
class Component;
class Rigidbody2D;

// Box2D forbids changes inside its call-backs, so touches are collected while it steps
// and handed to the components afterwards. A pair of colliders touches while any of its
// Box2D contacts does (a capsule or an edge has several).
class ContactDispatch : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Hands out what was collected; after a step also "stay" for every pair that touched
  // before it and still does.
  void Deliver(bool afterStep);
  std::size_t TouchingPairs() const { return pairs.size(); }

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;  // the colliders' serials, lower first

  struct Side {
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> rigidbody;
  };
  struct Pair {
    Side a, b;
    bool trigger = false;
    bool fresh = true;  // began in the step being delivered
    std::vector<b2Contact*> contacts;
  };
  enum class Phase { Enter, Stay, Exit };
  struct Touch {
    Phase phase;
    Side a, b;
    bool trigger;
    std::vector<ContactPoint2D> points;  // normals from a towards b
    Vector2 velocityOfBRelativeToA;
  };

  static bool Listening(const Component& component);
  static Key KeyOf(b2Contact& contact, bool& swapped);
  static Touch Capture(Phase phase, const Pair& pair, bool withPoints);
  static std::vector<Component*> Receivers(const Side& side);
  static void Hand(const Touch& touch, const Side& own, const Side& other, bool ownIsA);
  void DeliverEvents();

  std::map<Key, Pair> pairs;
  std::vector<Touch> events;
  bool delivering = false;
};

}  // namespace engine
