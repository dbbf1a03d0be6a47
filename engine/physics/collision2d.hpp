#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vector2 Point;
  Vector2 Normal;        // from the other party towards this one
  float Separation = 0;  // negative while they overlap
};

// One solid contact as one side sees it. Pointers stay valid for the call only.
struct Collision2D {
  // The object that owns the other party's rigid body, else its collider's own object.
  GameObject* Other = nullptr;
  Collider2D* OtherCollider = nullptr;
  Rigidbody2D* OtherRigidbody = nullptr;  // null for a collider without one
  Collider2D* OwnCollider = nullptr;
  Rigidbody2D* OwnRigidbody = nullptr;
  std::vector<ContactPoint2D> Contacts;  // empty when the contact ends
  Vector2 RelativeVelocity;              // the other's velocity minus this one's
};

}  // namespace engine
