/*
 * Computes world poses by recursion through the parents; nothing is cached, so a change to an
 * ancestor shows at once. Points go up through ApplyLocal at each level and come down through its
 * inverse, and the world setters convert to parent space and store local values. SetParent keeps
 * the parent pointer and the parent's child list in step.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// A zero scale maps to 0 instead of infinity, so that axis collapses: 4 gives 0.25, 0 gives 0.
float SafeInverse(float value) { return value == 0 ? 0 : 1 / value; }

}  // namespace

Vector3 Transform::ApplyLocal(Vector3 point) const {
  // Scale, then rotate, then move; InverseTransformPoint undoes them in reverse order. With no
  // rotation, scale 2 and position 5 on x, 1 becomes 7, and back (7 - 5) * 0.5 = 1.
  return localPosition + localRotation * Vector3::Scale(localScale, point);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 inParent = ApplyLocal(local);
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
  return {unrotated.x * SafeInverse(localScale.x), unrotated.y * SafeInverse(localScale.y),
          unrotated.z * SafeInverse(localScale.z)};
}

Vector3 Transform::Position() const {
  return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 position) {
  localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  const Quaternion local = parent ? parent->Rotation().Inverse() * rotation : rotation;
  localRotation = local.Normalized();
}

Vector3 Transform::LossyScale() const {
  // A product per axis that ignores rotation, so it is inexact for turned children under uneven
  // scale.
  return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::DetachFromParent() {
  if (!parent) return;
  std::erase(parent->children, this);
  parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  // Refuses a cycle, which would make the walks up the parents endless.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
  // Read before detaching, while the old parent still counts.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  DetachFromParent();
  parent = newParent;
  if (parent) parent->children.push_back(this);
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
    localScale = {scale.x * SafeInverse(parentScale.x), scale.y * SafeInverse(parentScale.y),
                  scale.z * SafeInverse(parentScale.z)};
  }
  // Last, when links and pose are already final.
  owner.OnParentChanged();
}

Transform& Transform::Root() {
  Transform* root = this;
  while (root->parent) root = root->parent;
  return *root;
}

const Transform& Transform::Root() const {
  const Transform* root = this;
  while (root->parent) root = root->parent;
  return *root;
}

int Transform::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
  if (!parent) return;
  std::erase(parent->children, this);
  parent->children.push_back(this);
}

// True at any depth, but not for the transform itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent; t; t = t->parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
