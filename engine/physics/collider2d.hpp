#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/vector2.hpp"
#include "engine/physics/body_pose.hpp"
#include "engine/physics/local_shape.hpp"
#include "engine/physics/physics_material_ref.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// Base of the shapes. A collider belongs to the nearest rigid body on its object or its
// ancestors, else to a static body of its own; it is in the physics world while enabled.
class Collider2D : public Component {
 public:
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value);
  bool IsTrigger() const { return isTrigger; }
  void SetTrigger(bool value);
  // Null for the default material.
  PhysicsMaterial2D* SharedMaterial();
  void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> value);

  Rigidbody2D* AttachedRigidbody() const { return rigidbody; }
  bool IsInPhysics() const { return !fixtures.empty(); }
  bool OverlapPoint(Vector2 point) const;

 protected:
  template <class T>
  static void DescribeCollider(TypeBuilder<T>& type) {
    type.Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("material", &Collider2D::material);
  }

  // Fills the pieces of the shape, or returns what is wrong with the authored values.
  virtual std::string Shapes(std::vector<LocalShape>& shapes) const = 0;
  // After a change of the shape's own values.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ContactDispatch;
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  // The collider object's frame as the body sees it; a change means the shape must move.
  struct Frame {
    Vector2 origin, xAxis, yAxis;
  };

  void Attach();
  void Detach();
  // Moves to the nearest rigid body with a body, when that is another one now.
  void Rehome();
  void Forget();  // the physics world is going away
  void Rebuild();
  std::string Reshape(const std::vector<LocalShape>& shapes);
  void ApplyMaterial();
  // Once per physics step, before it: follows the object's layer, pose and material.
  void Sync();
  Frame CurrentFrame() const;
  b2Body* Body() const;
  void Report(const std::string& problem);

  Vector2 offset;
  bool isTrigger = false;
  PhysicsMaterialRef material;

  PhysicsWorld* physics = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  b2Body* ownBody = nullptr;  // static, when no rigid body holds this collider
  BodyPose ownPose;
  std::vector<b2Fixture*> fixtures;
  bool wanted = false;  // enabled and active: should be in physics
  std::uint64_t serial = 0;
  Frame builtFrame;
  int builtLayer = 0;
  const PhysicsMaterial2D* builtMaterial = nullptr;
  unsigned builtMaterialVersion = 0;
  std::string reported;
};

}  // namespace engine
