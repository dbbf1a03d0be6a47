#pragma once

#include <memory>
#include <string>

namespace engine {

class Collider2D;
class ContactDispatch;
class GameObject;
class Transform;
class World;
struct Collision2D;

// Base of every behaviour. The world calls the hooks in the frame order; a hook runs
// only while the component is enabled and its object is active in the hierarchy.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& GetGameObject() const { return *owner; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  // The registered type name (for data and error lines); empty for unregistered types.
  const std::string& TypeName() const { return typeName; }

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // After the physics step that saw a touch begin, go on or end; an end also comes at once
  // when a collider leaves play.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

 private:
  friend class ContactDispatch;
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;

  GameObject* owner = nullptr;
  std::string typeName;
  long creationIndex = 0;
  bool enabled = true;
  bool awoken = false;
  bool notifiedEnabled = false;  // OnEnable called and OnDisable not yet
  bool started = false;
  bool doomed = false;  // its object is being destroyed; kept here so the frame loop stays in cache
};

}  // namespace engine
