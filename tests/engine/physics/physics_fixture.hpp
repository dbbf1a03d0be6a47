/*
 * Sets up a small physics world for tests and records the contact call-backs that objects receive.
 * PhysicsFixture writes a data folder, registers the components, then builds the World and the
 * PhysicsWorld on top of it. Its helpers make objects, and Steps advances them. Probes write to
 * one journal owned by the fixture, which Take hands over and empties. The journal is reached
 * through a static pointer, so one fixture may be alive at a time.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/physics/physics_components.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "tests/support/temp_data_folder.hpp"

// Writes "Label:Event:OtherObject" for every contact call-back it receives.
class ContactProbe : public engine::Component {
 public:
  // Shared by all probes: set by the fixture's constructor and cleared by its destructor. While it
  // is null, entries are not written.
  static inline std::vector<std::string>* journal = nullptr;

  std::string Label;
  std::vector<engine::Collision2D> collisions;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Note("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CollisionEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", c); }

 private:
  // Triggers name the object that holds the other collider, while the overload for collisions
  // names the collision's Other, which may be the object with the body.
  void Note(const std::string& event, engine::Collider2D& other) {
    if (journal) journal->push_back(Label + ":" + event + ":" + other.GetGameObject().Name());
  }
  void Note(const std::string& event, const engine::Collision2D& collision) {
    // Kept even without a journal, so a test can look at contacts and velocities that the text
    // leaves out.
    collisions.push_back(collision);
    if (journal) journal->push_back(Label + ":" + event + ":" + collision.Other->Name());
  }
};

// A world with physics over a data folder of its own; one Frame is one physics step.
class PhysicsFixture {
 public:
  // Must equal "fixedStep" in the project file below, or a frame would no longer be one physics
  // step.
  static constexpr float Step = 0.02f;

  using File = std::pair<const std::string, std::string>;

  explicit PhysicsFixture(std::initializer_list<File> extraFiles = {}) {
    std::map<std::string, std::string> files(extraFiles);
    // try_emplace keeps a project.json passed in by the test, which then has to supply its own
    // gravity, layers and step.
    files.try_emplace("project.json", R"({"layers": ["Default", "Ground", "Player", "Enemies"],
        "gravity": [0, -10], "fixedStep": 0.02})");
    data = std::make_unique<TempDataFolder>(files);
    engine::RegisterPhysicsComponents(registry);
    registry.Add<ContactProbe>("ContactProbe");
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    world = std::make_unique<engine::World>(registry, engine::DataFolder(data->Root()), log);
    // Built on the finished world, and before a test loads a scene or makes objects.
    physics = std::make_unique<engine::PhysicsWorld>(*world);
    ContactProbe::journal = &journal;
  }
  ~PhysicsFixture() {
    // Cleared first, so that call-backs raised during teardown are not recorded. Physics goes
    // next, because it was built on the world.
    ContactProbe::journal = nullptr;
    physics.reset();
    world.reset();
  }

  engine::GameObject& Make(const std::string& name, engine::Vector2 position,
                           engine::Transform* parent = nullptr) {
    engine::GameObject& object = world->CreateObject(name, parent);
    object.GetTransform().SetPosition({position.x, position.y, 0});
    return object;
  }
  // A static box; the top of a ground at y = 0 sits at 0.
  engine::BoxCollider2D& Box(engine::GameObject& object, engine::Vector2 size) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    return box;
  }
  engine::GameObject& Ground() {
    // Centre at -0.5 and height 1 put the top at 0; the width of 40 reaches from -20 to 20.
    engine::GameObject& ground = Make("Ground", {0, -0.5f});
    Box(ground, {40, 1});
    return ground;
  }
  // A dynamic unit box with a probe labelled by its name.
  engine::GameObject& Falling(const std::string& name, engine::Vector2 position) {
    engine::GameObject& body = Make(name, position);
    body.AddComponent<engine::Rigidbody2D>();
    Box(body, {1, 1});
    Probe(body);
    return body;
  }
  ContactProbe& Probe(engine::GameObject& object) {
    auto& probe = object.AddComponent<ContactProbe>();
    // Copied once, so renaming the object later does not change its entries.
    probe.Label = object.Name();
    return probe;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world->Frame(Step);
  }
  // The entries of the journal since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken = std::move(journal);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    // The probes' pointer still holds, as it points to the member itself.
    journal.clear();
    return taken;
  }

  // Declared first and so destroyed last, which keeps the folder in place for as long as the world
  // exists.
  std::unique_ptr<TempDataFolder> data;
  engine::ComponentRegistry registry;
  engine::Logger log;
  std::vector<std::string> errors;
  std::vector<std::string> journal;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::PhysicsWorld> physics;
};
