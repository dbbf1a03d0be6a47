#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_events.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/data_folder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/game_time.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project_settings.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/preferences.hpp"

namespace engine {

// Owns the objects of the running scene and of the ones kept across loads, and runs the
// frame: scene load, Start, physics steps, Update, real-time waits, animation,
// LateUpdate, destruction, saving the preferences.
class World {
 public:
  // Reads data/project.json at once; its error lines go to `log`.
  World(const ComponentRegistry& registry, DataFolder data, Logger& log);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  const ComponentRegistry& Registry() const { return registry; }
  const DataFolder& Data() const { return data; }
  const ProjectSettings& Project() const { return project; }
  Logger& GetLog() { return log; }
  GameTime& GetTime() { return time; }
  Random& GetRandom() { return random; }
  Preferences& GetPreferences() { return preferences; }
  SoundEvents& GetSound() { return sound; }
  Input& GetInput() { return input; }

  void AddSystem(WorldSystem& system) { systems.push_back(&system); }
  void RemoveSystem(WorldSystem& system) { std::erase(systems, &system); }
  // The added system of that type (physics, animation, drawing), or null.
  template <class T>
  T* FindSystem() const {
    for (WorldSystem* system : systems) {
      if (auto* found = dynamic_cast<T*>(system)) return found;
    }
    return nullptr;
  }

  // One frame of the given real duration.
  void Frame(double realFrameTime);

  // Takes effect at the start of the next frame. The scene is read now: a name that is
  // not a plain name, or a scene that cannot be read, gives an error line and false, and
  // the current scene goes on.
  bool LoadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName; }
  std::function<void(const std::string& name)> OnSceneLoaded;

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An object made from data/templates/NAME.json, woken at once; null when it cannot be made.
  GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation = {},
                          Transform* parent = nullptr);
  // At the end of this frame, or once the delay (game time) has passed.
  void Destroy(GameObject& object, double delaySeconds = 0);

  // Lookups skip inactive objects and those being destroyed.
  GameObject* Find(std::string_view name) const;
  GameObject* FindIncludingInactive(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& object : objects) {
      if (!Findable(*object)) continue;
      if (T* found = object->GetComponent<T>()) {
        if (found->IsEnabled()) return found;
      }
    }
    return nullptr;
  }
  std::vector<GameObject*> Roots() const;
  std::size_t ObjectCount() const { return objects.size(); }

  // Runs `then` on the main thread once this much real time has passed, unless the owner
  // is gone by then.
  void WaitRealtime(Component& owner, double seconds, std::function<void()> then);

 private:
  friend class Component;
  friend class GameObject;
  friend class SceneLoader;

  struct DelayedDestruction {
    Handle<GameObject> object;
    double due;
  };
  struct RealtimeWait {
    std::weak_ptr<Component> owner;
    double due;
    std::function<void()> then;
  };

  static bool Findable(const GameObject& object) {
    return object.ActiveInHierarchy() && !object.IsBeingDestroyed();
  }

  // Lifecycle, driven by objects and components.
  void Register(Component& component);
  void WakeObject(GameObject& object);
  void SleepObject(GameObject& object);
  void WakeHierarchy(GameObject& root);
  void RefreshEnabled(Component& component);
  bool Constructing() const { return constructionDepth > 0; }
  void BeginConstruction() { ++constructionDepth; }
  void EndConstruction() { --constructionDepth; }

  // Frame steps.
  void LoadRequestedScene();
  void RunStarts();
  void RunPhysicsSteps();
  void RunHook(void (Component::*hook)());
  void ForEachSystem(void (WorldSystem::*step)());
  void RunRealtimeWaits();
  void RunDestructions();
  void DestroyNow(const std::vector<GameObject*>& roots);

  const ComponentRegistry& registry;
  DataFolder data;
  Logger& log;
  ProjectSettings project;
  GameTime time;
  Random random;
  Preferences preferences;
  SoundEvents sound;
  Input input;
  SceneLoader loader;
  std::vector<WorldSystem*> systems;

  std::vector<std::shared_ptr<GameObject>> objects;  // creation order
  std::vector<Component*> components;                // creation order
  std::vector<Component*> pendingStarts;
  std::vector<Handle<GameObject>> destroyQueue;
  std::vector<DelayedDestruction> delayedDestructions;
  std::vector<RealtimeWait> realtimeWaits;
  struct SceneRequest {
    std::string name;
    nlohmann::json document;
  };
  std::optional<SceneRequest> requestedScene;
  std::string sceneName;
  long nextCreationIndex = 0;
  int constructionDepth = 0;
};

}  // namespace engine
