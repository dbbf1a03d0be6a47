/*
 * Lets tests observe which component hooks arrive and in what order. Each hook override calls
 * Note, which appends to one static journal shared by all Recorder objects and then runs the
 * instance's own callback. RecorderWorld owns the vector behind that journal and binds it for its
 * lifetime. Because the pointer is static, two such worlds alive at once would both write to the
 * journal of the later one.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "engine/core/world.hpp"

// A component that writes "Label:Hook" for every hook it receives.
class Recorder : public engine::Component {
 public:
  // Not owned; while it is null, hooks are not written down but onHook still runs.
  static inline std::vector<std::string>* journal = nullptr;

  std::string Label;
  engine::Handle<engine::GameObject> Target;
  int Count = 0;
  float Speed = 1;
  // Called from inside the hook, so a test can act on the world at exactly that moment.
  std::function<void(Recorder&, const std::string& hook)> onHook;

  static void Describe(engine::TypeBuilder<Recorder>& type) {
    type.Field("Label", &Recorder::Label)
        .Field("Target", &Recorder::Target)
        .Field("Count", &Recorder::Count)
        .Field("Speed", &Recorder::Speed)
        .Operation("Bump", &Recorder::Bump)
        .Operation("Add", &Recorder::Add);
  }
  void Bump() { ++Count; }
  void Add(int amount) { Count += amount; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& hook) {
    // The entry goes in before the callback runs, so hooks that the callback triggers are listed
    // after the one that caused them.
    if (journal) journal->push_back(Label + ":" + hook);
    if (onHook) onHook(*this, hook);
  }
};

// A world over a test data folder (given default project settings when it has none) with
// Recorder registered, and a log kept in memory.
struct RecorderWorld {
  explicit RecorderWorld(const std::filesystem::path& data) {
    registry.Add<Recorder>("Recorder");
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      (level == engine::LogLevel::Error ? errors : infos).push_back(text);
    });
    if (!std::filesystem::exists(data / "project.json"))
      std::ofstream(data / "project.json") << "{}";
    world = std::make_unique<engine::World>(registry, engine::DataFolder(data), log);
    // Bound only after the world is built, so the journal starts with what the test itself sets
    // off.
    Recorder::journal = &journal;
  }
  ~RecorderWorld() {
    // The world goes first, while the journal is still bound, so that hooks run during its
    // teardown have a live vector to write to.
    world.reset();
    Recorder::journal = nullptr;
  }

  engine::ComponentRegistry registry;
  engine::Logger log;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
  std::vector<std::string> journal;
  std::unique_ptr<engine::World> world;
};
