/*
 * Defines the object that owns a transform and a list of components and belongs to one World.
 * Components enter through AttachComponent, which AddComponent also uses, and are found again by
 * dynamic_cast, so a query for a base class finds derived components too. Searches up or down the
 * hierarchy follow the transforms and ask each object in turn. Activity is held as two flags, the
 * object's own switch and a cached result that also counts its ancestors.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class World;

// Must be owned by a shared_ptr: a Handle takes its life from weak_from_this(), which is expired
// for an object that no shared_ptr owns.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& GetWorld() const { return world; }
  Transform& GetTransform() { return transform; }
  const Transform& GetTransform() const { return transform; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }
  int Layer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // Survives scene loads; applies to the whole hierarchy from its root.
  void KeepAcrossLoads();
  bool IsKeptAcrossLoads() const;
  // Marked for destruction at the end of this frame; no more frame hooks run on it.
  bool IsBeingDestroyed() const { return beingDestroyed; }
  void Destroy(double delaySeconds = 0);

  // "Root/Child/Grandchild", for error lines and lookups.
  std::string Path() const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto component = std::make_shared<T>(std::forward<A>(args)...);
    T& added = *component;
    // Only the shared_ptr moves, not the component, so the reference taken above stays good.
    AttachComponent(std::move(component));
    return added;
  }
  // Takes a component made elsewhere (by the registry); wakes it when the object is live.
  Component& AttachComponent(std::shared_ptr<Component> component);
  // This is the live list; attaching a component while iterating over it may invalidate the
  // iterators.
  const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      // When several components fit, the one attached first wins.
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform; t; t = t->Parent()) {
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // This object first, then its descendants depth-first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Skips the whole branch, which loses nothing: below an inactive object no descendant is
    // active in the hierarchy.
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : transform.Children()) {
      if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
        return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    // One vector is passed down the recursion, so results come out with each parent ahead of its
    // children.
    CollectInChildren(found, includeInactive);
    return found;
  }

 private:
  friend class Transform;
  friend class World;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (T* typed : GetComponents<T>()) found.push_back(typed);
    for (const Transform* child : transform.Children()) {
      child->GetGameObject().CollectInChildren(found, includeInactive);
    }
  }
  void OnParentChanged();
  void MarkBeingDestroyed();
  void RefreshActiveInHierarchy();

  World& world;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool activeSelf = true;
  // Equals activeSelf combined with the parent's activeInHierarchy; RefreshActiveInHierarchy keeps
  // it so.
  bool activeInHierarchy = true;
  // Set and read on the root object only; on a child it says nothing.
  bool keptAcrossLoads = false;
  bool beingDestroyed = false;
  bool removed = false;  // in the batch being destroyed right now
  // Declared before components so that it is destroyed after them: the list lets go of its
  // components while the transform still exists.
  Transform transform;
  std::vector<std::shared_ptr<Component>> components;
};

template <class T>
T* Component::GetComponent() const {
  // AttachComponent sets owner after construction, so a component's constructor cannot use this.
  return owner->GetComponent<T>();
}

}  // namespace engine
