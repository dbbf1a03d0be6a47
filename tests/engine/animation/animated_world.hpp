#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_components.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/state_behaviour_registry.hpp"
#include "tests/support/recorder.hpp"
#include "tests/support/temp_data_folder.hpp"

// Writes "Label:Enter", "Label:Update" and "Label:Exit" into the recorder journal.
class JournalBehaviour : public engine::StateBehaviour {
 public:
  std::string Label;
  static void Describe(engine::StateBehaviourBuilder<JournalBehaviour>& type) {
    type.Field("Label", &JournalBehaviour::Label);
  }
  void OnStateEnter(engine::Animator&) override { Note("Enter"); }
  void OnStateUpdate(engine::Animator&) override { Note("Update"); }
  void OnStateExit(engine::Animator&) override { Note("Exit"); }

 private:
  void Note(const char* hook) const {
    if (Recorder::journal) Recorder::journal->push_back(Label + ":" + hook);
  }
};

// A colour to key, as sprites and UI images have.
class Tinted : public engine::Component {
 public:
  engine::Color Tint;
  int Flashes = 0;
  static void Describe(engine::TypeBuilder<Tinted>& type) {
    type.Field("Tint", &Tinted::Tint).Operation("Flash", &Tinted::Flash);
  }
  void Flash() { ++Flashes; }
};

// The scene "Stage": "Hero" with a Recorder labelled "hero" and an Animator playing
// animation/Test.json, and its child "Body" with a Recorder labelled "body",
// in a world that runs the animation step.
struct AnimatedWorld {
  explicit AnimatedWorld(const std::string& controller,
                         const std::string& animatorFields = R"("controller": "Test")") {
    data.Write("animation/Test.json", controller);
    data.Write("scenes/Stage.json", R"({ "objects": [ { "name": "Hero", "components": [
        { "type": "Recorder", "Label": "hero" },
        { "type": "Animator", )" + animatorFields +
                                        R"( } ],
      "children": [ { "name": "Body", "components": [
        { "type": "Recorder", "Label": "body" }, { "type": "Tinted" } ] } ] } ] })");
    recorders = std::make_unique<RecorderWorld>(data.Root());
    engine::RegisterAnimationComponents(recorders->registry);
    recorders->registry.Add<Tinted>("Tinted");
    system = std::make_unique<engine::AnimationSystem>(World());
    system->Behaviours().Add<JournalBehaviour>("Journal");
    World().AddSystem(*system);
    World().LoadScene("Stage");
  }

  engine::World& World() { return *recorders->world; }
  engine::GameObject& Hero() { return *World().FindIncludingInactive("Hero"); }
  engine::GameObject& Body() { return *World().FindIncludingInactive("Body"); }
  engine::Animator& Animator() { return *Hero().GetComponent<engine::Animator>(); }
  Recorder& HeroRecorder() { return *Hero().GetComponent<Recorder>(); }
  Recorder& BodyRecorder() { return *Body().GetComponent<Recorder>(); }
  Tinted& BodyTint() { return *Body().GetComponent<Tinted>(); }
  const std::vector<std::string>& Errors() const { return recorders->errors; }

  // Frames of a quarter second: binary-exact, so the keyed times are met exactly.
  void Frames(int count, double seconds = 0.25) {
    for (int i = 0; i < count; ++i) World().Frame(seconds);
  }
  // Loads the scene and enters the default state without moving time on.
  void Begin() { World().Frame(0); }

  // The journal without the recorders' own hooks: what the behaviours said.
  std::vector<std::string> BehaviourJournal() const {
    std::vector<std::string> lines;
    for (const std::string& line : recorders->journal) {
      if (line.rfind("hero:", 0) != 0 && line.rfind("body:", 0) != 0) lines.push_back(line);
    }
    return lines;
  }

  TempDataFolder data;
  std::unique_ptr<RecorderWorld> recorders;
  std::unique_ptr<engine::AnimationSystem> system;
};
