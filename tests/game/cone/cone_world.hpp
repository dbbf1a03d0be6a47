#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/state_behaviour.hpp"
#include "engine/animation/state_behaviour_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_material2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/cone/attack.hpp"
#include "game/cone/cone.hpp"
#include "game/cone/cone_data.hpp"
#include "game/cone/cone_saving_behaviour.hpp"
#include "game/cone/movement.hpp"
#include "game/ice_cream/ice_cream_container.hpp"
#include "game/input/input_touch_values.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

// Writes its label whenever its state is entered: which triggers the cone's parts fired.
class EnteredState : public engine::StateBehaviour {
 public:
  static inline std::vector<std::string>* journal = nullptr;
  std::string Label;
  static void Describe(engine::StateBehaviourBuilder<EnteredState>& type) {
    type.Field("Label", &EnteredState::Label);
  }
  void OnStateEnter(engine::Animator&) override {
    if (journal) journal->push_back(Label);
  }
};

// Every parameter the cone's parts set. Each trigger leads, from any state, to a state of
// its name that notes its entry, so a trigger shows up once per firing. The saving state
// counts down as the real one does and is left for "AfterSaving" on "ConeSavingFinish".
inline std::string ProbeConeController() {
  const std::vector<std::string> triggers = {"Jump",
                                             "Hurt",
                                             "Dead",
                                             "Win",
                                             "NormalWin",
                                             "PickUp",
                                             "AttackTeaSpoon1",
                                             "AttackTeaSpoon2",
                                             "JumpAttack",
                                             "ConeSavingStart"};
  std::string parameters = R"({ "name": "Ground", "type": "bool" },
      { "name": "HorizontalAxis", "type": "int" },
      { "name": "ConeSavingFinish", "type": "bool" })";
  std::string states = R"({ "name": "Idle" },
      { "name": "AfterSaving", "behaviours": [ { "type": "Entered", "Label": "AfterSaving" },
                                              { "type": "ControlTeaSpoonMovements" } ] })";
  std::string transitions = R"({ "from": "ConeSavingStart", "to": "AfterSaving",
      "conditions": [ { "parameter": "ConeSavingFinish", "mode": "True" } ] })";
  for (const std::string& name : triggers) {
    parameters += R"(, { "name": ")" + name + R"(", "type": "trigger" })";
    std::string behaviours = R"({ "type": "Entered", "Label": ")" + name + R"(" })";
    if (name == "ConeSavingStart")
      behaviours += R"(, { "type": "ConeSavingBehaviour", "SavingTime": 0.05 })";
    states += R"(, { "name": ")" + name + R"(", "behaviours": [ )" + behaviours + " ] }";
    transitions += R"(, { "from": "*", "to": ")" + name + R"(", "toSelf": true,
        "conditions": [ { "parameter": ")" +
                   name + R"(" } ] })";
  }
  return R"({ "parameters": [ )" + parameters + R"( ], "states": [ )" + states +
         R"( ], "transitions": [ )" + transitions + " ] }";
}

// A world with physics (gravity −10, a step of 0.02 s) and the probe controller, where one
// Frame() is one physics step. Ground() is a static floor on the layer "Ground" whose top is
// at y = 0; MakeCone() builds a one-unit cone standing on it with its feet at its bottom.
// The control-state table and the cone's shared statics start empty for every test.
class ConeWorld {
 public:
  static constexpr float Step = 0.02f;
  static constexpr int GroundLayer = 1;
  static constexpr int PlayerLayer = 2;

  ConeWorld() {
    ResetStatics();
    fixture.animation->Behaviours().Add<EnteredState>("Entered");
    EnteredState::journal = &entered;
    world.GetSound().OnPost = [this](const std::string& event, const engine::GameObject&) {
      sounds.emplace_back(frame, event);
    };
  }
  ~ConeWorld() {
    EnteredState::journal = nullptr;
    ResetStatics();
  }
  ConeWorld(const ConeWorld&) = delete;
  ConeWorld& operator=(const ConeWorld&) = delete;

  static void ResetStatics() {
    InputTouchValues::Controls.clear();
    Cone::OnHurt.Clear();
    Cone::OnDeath.Clear();
    Cone::SavingIceCreamBalls = false;
    Movement::OnJumping.Clear();
    Movement::ConeDirection = 0;
    ConeSavingBehaviour::ActualSavingTime = 0;
    IceCreamContainer::OnCountChanged.Clear();
  }

  engine::GameObject& Make(const std::string& name, engine::Vector2 at,
                           engine::Transform* parent = nullptr) {
    engine::GameObject& object = world.CreateObject(name, parent);
    object.GetTransform().SetPosition({at.x, at.y, 0});
    return object;
  }
  engine::BoxCollider2D& Box(engine::GameObject& object, engine::Vector2 size,
                             bool trigger = false) {
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }
  engine::Rigidbody2D& Body(engine::GameObject& object, float gravityScale = 1,
                            engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(type);
    body.SetGravityScale(gravityScale);
    body.SetFreezeRotation(true);
    return body;
  }
  // A floor from x − width/2 to x + width/2 whose top is at `top`.
  engine::GameObject& Ground(float top = 0, float x = 0, float width = 40) {
    engine::GameObject& ground = Make("Ground", {x, top - 0.5f});
    ground.SetLayer(GroundLayer);
    Box(ground, {width, 1});
    return ground;
  }

  struct ConeParts {
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    Cone* cone = nullptr;
    ConeData* data = nullptr;
    Movement* movement = nullptr;
    Attack* attack = nullptr;
    IceCreamContainer* container = nullptr;
  };
  // The cone standing at x with its bottom at `bottom`, and its ball container.
  ConeParts MakeCone(float gravityScale = 1, float x = 0, float bottom = 0) {
    ConeParts parts;
    engine::GameObject& cone = Make("Cone", {x, bottom + 0.5f});
    cone.SetTag("Cone");
    cone.SetLayer(PlayerLayer);
    parts.object = &cone;
    parts.body = &Body(cone, gravityScale);
    Box(cone, {1, 1});
    parts.animator = &cone.AddComponent<engine::Animator>();
    parts.animator->SetController("Cone");
    parts.cone = &cone.AddComponent<Cone>();
    parts.data = &cone.AddComponent<ConeData>();
    engine::GameObject& feet = Make("Feet", {x, bottom}, &cone.GetTransform());
    parts.movement = &cone.AddComponent<Movement>();
    parts.movement->feetPosition = &feet;
    parts.movement->groundMask = engine::LayerMask::Named({"Ground"});
    // Small enough that the first step of a jump leaves it.
    parts.movement->groundCheckRadio = 0.05f;
    parts.attack = &cone.AddComponent<Attack>();
    parts.attack->Data = parts.data;
    engine::GameObject& holder = Make("ConeContainer", {x - 1, bottom + 0.5f});
    holder.SetTag("IceCreamContainer");
    parts.container = &holder.AddComponent<IceCreamContainer>();
    parts.data->IceCreamContainer = parts.container;
    return parts;
  }
  // A cone standing on a wide floor, frictionless so that the walking speed the walk step
  // sets survives the physics step exactly. Authored fields go in before the first frame.
  ConeParts StandingCone(float x = 0) {
    Ground(0, 0, 200);
    ConeParts cone = MakeCone(1, x);
    Frictionless(*cone.object);
    return cone;
  }
  // Lets the cone come to rest and forgets what that posted (the start's landing sound).
  void Settle() {
    Frames(10);
    TakeSounds();
    TakeEntered();
  }
  // A ball's root object carried by the container (after the container's first frame).
  engine::GameObject& Carry(IceCreamContainer& container) {
    engine::GameObject& ball = Make("CarriedBall", {-5, 5});
    container.RefreshIceCreamCount(ball);
    return ball;
  }

  // No friction on any collider of the object, so that a velocity the cone's parts set
  // survives the physics step unchanged.
  void Frictionless(engine::GameObject& object) {
    auto material = std::make_shared<engine::PhysicsMaterial2D>("Frictionless", 0.0f);
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
      collider->SetSharedMaterial(material);
  }

  void Hold(const std::string& button, bool held) { InputTouchValues::Controls[button] = held; }
  // `count` frames of `seconds` each (by default one physics step each).
  void Frames(int count = 1, double seconds = Step) {
    for (int i = 0; i < count; ++i) {
      world.Frame(seconds);
      ++frame;
    }
  }
  // The sounds posted since the last call.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> names;
    for (const auto& [at, event] : sounds) names.push_back(event);
    sounds.clear();
    return names;
  }
  std::vector<std::string> TakeEntered() { return std::exchange(entered, {}); }
  long CountSounds(const std::string& event) const {
    long count = 0;
    for (const auto& [at, posted] : sounds) count += posted == event;
    return count;
  }
  // The frames (counted from 0) in which `event` was posted since the last TakeSounds().
  std::vector<long> SoundFrames(const std::string& event) const {
    std::vector<long> frames;
    for (const auto& [at, posted] : sounds)
      if (posted == event) frames.push_back(at);
    return frames;
  }

  // Counts the raises of Movement::OnJumping from now on; call it after MakeCone(), whose
  // Movement clears the event when it is created.
  void CountJumps() { Movement::OnJumping.Add(&jumpCounter, &JumpCounter::Count); }
  int Jumps() const { return jumpCounter.count; }

  TempDataFolder data{{{"project.json", R"({"layers": ["Default", "Ground", "Player", "Enemies"],
      "gravity": [0, -10], "fixedStep": 0.02})"},
                       {"animation/Cone.json", ProbeConeController()}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  engine::PhysicsWorld physics{world};
  std::vector<std::pair<long, std::string>> sounds;  // (frame, event), frames from 0
  std::vector<std::string> entered;
  long frame = 0;

 private:
  struct JumpCounter {
    int count = 0;
    void Count() { ++count; }
  };
  JumpCounter jumpCounter;
};
