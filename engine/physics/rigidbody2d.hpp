#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/body_pose.hpp"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
// A force lasts one physics step; an impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

template <>
struct FieldTraits<RigidbodyType2D> {
  static constexpr const char* Expected = "\"Dynamic\", \"Kinematic\" or \"Static\"";
  static bool Read(const Json& j, RigidbodyType2D& out, FieldReader&);
  static Json Write(RigidbodyType2D value);
};

// A body in the physics world, holding the colliders of its object and of descendants that
// have no nearer one. Angles are degrees.
class Rigidbody2D : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody2D>& type);
  // The nearest rigid body in the physics world on this object or its ancestors.
  static Rigidbody2D* Nearest(const Transform& transform);

  RigidbodyType2D BodyType() const { return bodyType; }
  void SetBodyType(RigidbodyType2D value);
  Vector2 Position() const;
  void SetPosition(Vector2 value);  // the transform follows after the next step
  float Rotation() const;           // about z
  void SetRotation(float degrees);
  Vector2 Velocity() const;
  void SetVelocity(Vector2 value);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float Mass() const { return mass; }
  void SetMass(float value);
  float LinearDrag() const { return linearDrag; }
  void SetLinearDrag(float value);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  float GravityScale() const { return gravityScale; }
  void SetGravityScale(float value);
  bool FreezeRotation() const { return freezeRotation; }
  void SetFreezeRotation(bool value);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 point, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Moves there during the next step, pushing what is in the way.
  void MovePosition(Vector2 position);

  bool IsInPhysics() const { return body != nullptr; }
  const std::vector<Collider2D*>& AttachedColliders() const { return attached; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider2D;
  friend class PhysicsWorld;

  void CreateBody();
  void DestroyBody();
  void Forget();  // the physics world is going away
  void ApplyMass();
  void BeforeStep(float step);
  void AfterStep();

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezeRotation = false;
  Vector2 velocity;
  float angularVelocity = 0;

  PhysicsWorld* physics = nullptr;
  b2Body* body = nullptr;
  BodyPose pose;
  std::vector<Collider2D*> attached;
  std::optional<Vector2> moveTarget;
  Vector2 velocityBeforeMove;
  bool reportedNoPhysics = false;
};

}  // namespace engine
