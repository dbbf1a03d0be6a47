/*
 * Runs the game loop and keeps the objects from creation to removal. Frame calls everything in a
 * fixed order: scene change, Start, physics steps, Update, timers, animation, LateUpdate and
 * finally destruction. Destroying and scene loading are requests that take effect at their own
 * point in the frame, so loops over the component list do not lose entries midway. Waking goes
 * through WakeObject and RefreshEnabled, which send Awake, OnEnable and OnDisable and hold still
 * during construction.
 */
#include "engine/core/world.hpp"

#include <algorithm>

namespace engine {

// The data parameter has been moved from by the time project loads, hence this->data; that member
// must be declared before project.
World::World(const ComponentRegistry& registry, DataFolder data, Logger& log)
    : registry(registry),
      data(std::move(data)),
      log(log),
      project(ProjectSettings::Load(this->data, log)),
      preferences(log),
      loader(*this) {
  time.SetFixedDeltaTime(project.fixedStep);
}

World::~World() {
  // Runs OnDisable and OnDestroy while the members they may use still exist; roots kept across
  // loads go too.
  std::vector<GameObject*> roots = Roots();
  DestroyNow(roots);
}

// ---- frame ---------------------------------------------------------------------------

void World::Frame(double realFrameTime) {
  time.BeginFrame(realFrameTime);
  input.BeginFrame();
  // At the start of the frame, so no hook sees the scene change in the middle of a loop.
  LoadRequestedScene();
  RunStarts();
  RunPhysicsSteps();
  RunHook(&Component::Update);
  RunRealtimeWaits();
  ForEachSystem(&WorldSystem::Animate);
  RunHook(&Component::LateUpdate);
  RunDestructions();
  if (preferences.HasUnsavedChanges()) preferences.Save();
}

void World::ForEachSystem(void (WorldSystem::*step)()) {
  // Systems may come and go during their own turn (the first canvas adds the UI input).
  const std::vector<WorldSystem*> current = systems;
  for (WorldSystem* system : current) {
    // Walks the copy but checks the live list: a removed system is skipped, a new one waits for
    // the next step.
    if (std::find(systems.begin(), systems.end(), system) != systems.end()) (system->*step)();
  }
}

void World::RunHook(void (Component::*hook)()) {
  // Components added during the loop have not started; they wait for their Start.
  const std::size_t count = components.size();
  // By index, because a hook that adds a component may reallocate the list.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components[i];
    if (component->started && component->notifiedEnabled && !component->doomed) {
      (component->*hook)();
    }
  }
}

void World::RunStarts() {
  // Components were queued in the order they woke; sorting gives creation order, so indices 7, 3
  // start as 3, 7.
  std::stable_sort(
      pendingStarts.begin(), pendingStarts.end(),
      [](const Component* a, const Component* b) { return a->creationIndex < b->creationIndex; });
  // Starts may create objects whose own Start then runs in this same pass.
  std::vector<Component*> waiting;
  for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
    Component* component = pendingStarts[i];
    if (component->owner->beingDestroyed) continue;
    if (!component->notifiedEnabled) {
      // Disabled ones stay queued for a later frame; destroyed ones were dropped above.
      waiting.push_back(component);
      continue;
    }
    component->started = true;
    component->Start();
  }
  pendingStarts = std::move(waiting);
}

void World::RunPhysicsSteps() {
  while (time.TakePhysicsStep()) {
    RunHook(&Component::FixedUpdate);
    ForEachSystem(&WorldSystem::PhysicsStep);
  }
  time.EndPhysicsSteps();
}

void World::RunRealtimeWaits() {
  std::vector<RealtimeWait> due;
  std::erase_if(realtimeWaits, [&](RealtimeWait& wait) {
    if (wait.owner.expired()) return true;
    // The small margin absorbs rounding: ten frames of 0.1 add up to 0.9999999999999999, which
    // still meets a wait due at 1.
    if (time.RealTime() + 1e-9 < wait.due) return false;
    due.push_back(std::move(wait));
    return true;
  });
  // Run outside the erase, since a callback may add a wait to the same list. An earlier callback
  // may also have ended a later owner, hence the second check.
  for (RealtimeWait& wait : due) {
    if (!wait.owner.expired()) wait.then();
  }
}

void World::WaitRealtime(Component& owner, double seconds, std::function<void()> then) {
  realtimeWaits.push_back({owner.weak_from_this(), time.RealTime() + seconds, std::move(then)});
}

// ---- scenes --------------------------------------------------------------------------

bool World::LoadScene(std::string_view name) {
  auto document = loader.ReadScene(name);
  // A scene that cannot be read leaves the current one and any earlier request in place; a good
  // one replaces the earlier request.
  if (!document) return false;
  requestedScene = SceneRequest{std::string(name), std::move(*document)};
  return true;
}

void World::LoadRequestedScene() {
  if (!requestedScene) return;
  const SceneRequest request = std::move(*requestedScene);
  // Cleared first, so a LoadScene called from OnDestroy or Awake below counts as a request for the
  // next frame.
  requestedScene.reset();
  const std::string& name = request.name;

  std::vector<GameObject*> leaving;
  for (GameObject* root : Roots()) {
    if (!root->keptAcrossLoads) leaving.push_back(root);
  }
  DestroyNow(leaving);
  ForEachSystem(&WorldSystem::SceneUnloaded);

  const std::vector<GameObject*> roots = loader.BuildScene(name, request.document);
  sceneName = name;
  // Only now, with references resolved and the scene name set, may Awake run.
  for (GameObject* root : roots) WakeHierarchy(*root);
  if (OnSceneLoaded) OnSceneLoaded(sceneName);
}

// ---- objects -------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  objects.push_back(std::move(object));
  if (parent) {
    // Linked by hand: SetParent would keep the world pose and report a parent change, while a new
    // object starts from local defaults.
    created.transform.parent = parent;
    parent->children.push_back(&created.transform);
    created.activeInHierarchy = parent->GetGameObject().activeInHierarchy;
  }
  return created;
}

GameObject* World::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  std::string problem;
  GameObject* root = loader.BuildTemplate(templateName, parent, problem);
  if (!root) {
    log.Error("cannot make \"" + std::string(templateName) + "\": " + problem);
    return nullptr;
  }
  // A world pose, replacing the template root's own, and set before waking so that Awake already
  // sees it.
  root->transform.SetPosition(position);
  root->transform.SetRotation(rotation);
  WakeHierarchy(*root);
  return root;
}

void World::Destroy(GameObject& object, double delaySeconds) {
  // Nothing is marked until the delay is over, so the object lives on as usual.
  if (delaySeconds > 0) {
    delayedDestructions.push_back({&object, time.Time() + delaySeconds});
    return;
  }
  if (object.beingDestroyed) return;
  const std::function<void(GameObject&)> mark = [&mark](GameObject& target) {
    // The whole subtree is marked at once, but only its top is queued; DestroyNow collects the
    // children again.
    target.MarkBeingDestroyed();
    for (Transform* child : target.transform.Children()) mark(child->GetGameObject());
  };
  mark(object);
  destroyQueue.push_back(&object);
}

void World::RunDestructions() {
  std::erase_if(delayedDestructions, [this](const DelayedDestruction& delayed) {
    GameObject* object = delayed.object.Get();
    if (!object) return true;
    if (time.Time() + 1e-9 < delayed.due) return false;
    Destroy(*object);
    return true;
  });
  // OnDestroy may destroy more; those go in this same step.
  while (!destroyQueue.empty()) {
    std::vector<GameObject*> roots;
    for (const Handle<GameObject>& handle : destroyQueue) {
      if (GameObject* object = handle.Get()) roots.push_back(object);
    }
    destroyQueue.clear();
    DestroyNow(roots);
  }
}

void World::DestroyNow(const std::vector<GameObject*>& roots) {
  // Children first; every OnDisable before any OnDestroy.
  std::vector<GameObject*> doomed;
  const std::function<void(GameObject&)> collect = [&](GameObject& object) {
    // Stops an object listed both by itself and under a listed ancestor from being collected
    // twice. Children go in first: A with children B and C gives B, C, A.
    if (object.removed) return;
    object.removed = true;
    object.MarkBeingDestroyed();
    for (Transform* child : object.transform.Children()) collect(child->GetGameObject());
    doomed.push_back(&object);
  };
  for (GameObject* root : roots) collect(*root);
  if (doomed.empty()) return;

  for (GameObject* object : doomed) {
    for (const auto& component : object->components) {
      if (component->notifiedEnabled) {
        component->notifiedEnabled = false;
        component->OnDisable();
      }
    }
  }
  for (GameObject* object : doomed) {
    for (std::size_t i = 0; i < object->components.size(); ++i) {
      Component& component = *object->components[i];
      // A component that never woke gets no OnDestroy.
      if (component.awoken) component.OnDestroy();
    }
  }

  for (GameObject* object : doomed) object->transform.DetachFromParent();
  const auto gone = [](const Component* c) { return c->owner->removed; };
  // Before the objects are erased, as the test reads through each component's owner.
  std::erase_if(components, gone);
  std::erase_if(pendingStarts, gone);
  std::erase_if(objects, [](const std::shared_ptr<GameObject>& o) { return o->removed; });
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects) {
    if (!object->transform.parent) roots.push_back(object.get());
  }
  return roots;
}

GameObject* World::Find(std::string_view name) const {
  // Objects lie in creation order, so the oldest match wins.
  for (const auto& object : objects) {
    if (object->name == name && Findable(*object)) return object.get();
  }
  return nullptr;
}

GameObject* World::FindIncludingInactive(std::string_view name) const {
  for (const auto& object : objects) {
    if (object->name == name && !object->beingDestroyed) return object.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects) {
    if (object->tag == tag && Findable(*object)) return object.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& object : objects) {
    if (object->tag == tag && Findable(*object)) found.push_back(object.get());
  }
  return found;
}

// ---- lifecycle -----------------------------------------------------------------------

void World::Register(Component& component) {
  component.creationIndex = nextCreationIndex++;
  components.push_back(&component);
  // During construction the waking is left to WakeHierarchy; otherwise Awake runs before this call
  // returns.
  if (!Constructing() && component.owner->activeInHierarchy) WakeObject(*component.owner);
}

void World::WakeObject(GameObject& object) {
  if (Constructing() || object.beingDestroyed) return;
  // Awake may add components; they are woken in this same loop.
  for (std::size_t i = 0; i < object.components.size(); ++i) {
    Component& component = *object.components[i];
    // Checked again each turn, as an Awake may switch off or destroy its own object.
    if (!object.activeInHierarchy || object.beingDestroyed) return;
    if (!component.awoken) {
      // Set before Awake, so a nested WakeObject from a component added there does not wake this
      // one twice.
      component.awoken = true;
      pendingStarts.push_back(&component);
      component.Awake();
    }
    RefreshEnabled(component);
  }
}

void World::SleepObject(GameObject& object) {
  if (Constructing()) return;
  for (const auto& component : object.components) RefreshEnabled(*component);
}

void World::RefreshEnabled(Component& component) {
  if (Constructing() || !component.awoken) return;
  const GameObject& object = *component.owner;
  const bool live = component.enabled && object.activeInHierarchy && !object.beingDestroyed;
  // Only a change is passed on, so switching enabled on an inactive object sends nothing.
  if (live == component.notifiedEnabled) return;
  // Stored before the callback, which may itself change the state and come back here.
  component.notifiedEnabled = live;
  if (live) {
    component.OnEnable();
  } else {
    component.OnDisable();
  }
}

void World::WakeHierarchy(GameObject& root) {
  // Parents wake before their children.
  WakeObject(root);
  // Copy: waking may reparent or create children.
  const std::vector<Transform*> children = root.transform.Children();
  for (Transform* child : children) WakeHierarchy(child->GetGameObject());
}

}  // namespace engine
