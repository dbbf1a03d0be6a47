/*
 * Keeps an object's active state, destruction marks and component list in step with its world.
 * Activity flows down the transform tree: a change to an object's own switch or its parent
 * recomputes a cached flag, tells the world, then visits the children.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world(world), name(std::move(name)), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform.Parent();
  const bool now = activeSelf && (!parent || parent->GetGameObject().activeInHierarchy);
  // Children depend on this object only through this flag, so an unchanged result ends the walk.
  // Switching off a child of an inactive parent stops here.
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  if (now) {
    world.WakeObject(*this);
  } else {
    world.SleepObject(*this);
  }
  for (Transform* child : transform.Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::MarkBeingDestroyed() {
  beingDestroyed = true;
  for (const auto& component : components) component->doomed = true;
}

// The flag sits on the root alone, so moving an object under another root changes its answer.
void GameObject::KeepAcrossLoads() { transform.Root().GetGameObject().keptAcrossLoads = true; }

bool GameObject::IsKeptAcrossLoads() const {
  return transform.Root().GetGameObject().keptAcrossLoads;
}

void GameObject::Destroy(double delaySeconds) { world.Destroy(*this, delaySeconds); }

std::string GameObject::Path() const {
  const Transform* parent = transform.Parent();
  return parent ? parent->GetGameObject().Path() + "/" + name : name;
}

// The component must not be null. Owner, type name and doomed mark are set and the list holds it
// before Register, so the world receives it complete.
Component& GameObject::AttachComponent(std::shared_ptr<Component> component) {
  Component& attached = *component;
  attached.owner = this;
  // Made in code rather than by the registry: named all the same, so that animation events
  // and tracks find it.
  if (attached.typeName.empty()) {
    if (const ComponentType* type = world.Registry().TypeOf(attached))
      attached.typeName = type->Name();
  }
  attached.doomed = beingDestroyed;
  components.push_back(std::move(component));
  world.Register(attached);
  return attached;
}

}  // namespace engine
