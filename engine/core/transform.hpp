/*
 * Stores a local pose and the links of the object tree. World getters compute their values by
 * walking up the parents, so their cost grows with depth, and world setters write back into the
 * local values. The pointers in both directions own nothing, and a change to one side must be
 * matched on the other.
 */
#pragma once

#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent, with the world values derived
// through the chain of parents.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(owner) {}
  // Parents and children hold its address, so it must not be copied.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return owner; }

  Vector3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vector3 position) { localPosition = position; }
  Quaternion LocalRotation() const { return localRotation; }
  // Normalized so that the stored rotation keeps unit length.
  void SetLocalRotation(Quaternion rotation) { localRotation = rotation.Normalized(); }
  Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale) { localScale = scale; }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
  Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
  Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Turns only; scale and position do not count, unlike in TransformPoint.
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  Transform* Parent() const { return parent; }
  // Keeps the world position, rotation and scale unless told otherwise.
  void SetParent(Transform* newParent, bool keepWorldPose = true);
  Transform& Root();
  const Transform& Root() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws std::out_of_range for a bad index.
  Transform& Child(int index) const { return *children.at(index); }
  // A live list: reparenting during a loop over it changes it, so copy it first.
  const std::vector<Transform*>& Children() const { return children; }
  int SiblingIndex() const;
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

 private:
  // World links new objects directly in CreateObject, without SetParent.
  friend class World;

  Vector3 ApplyLocal(Vector3 point) const;
  void DetachFromParent();  // without the re-activation that SetParent does

  GameObject& owner;
  Transform* parent = nullptr;
  std::vector<Transform*> children;
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};
};

}  // namespace engine
