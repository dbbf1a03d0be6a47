#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/state_behaviour_registry.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

class Animator;
class World;

// The frame's animation step: every enabled animator on an active object moves on by the
// frame time (scaled, or real time for those that ask). Holds the state behaviour types
// and the controllers read so far. Add it to its world with World::AddSystem, and let it
// go before the world.
class AnimationSystem final : public WorldSystem {
 public:
  explicit AnimationSystem(World& world) : world(world) {}
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem() override;

  StateBehaviourRegistry& Behaviours() { return behaviours; }
  // data/animation/NAME.json, read the first time it is asked for; null when unusable.
  const AnimatorController* Controller(std::string_view name);

  void Animate() override;

 private:
  friend class Animator;

  void Add(Animator& animator) { animators.push_back(&animator); }
  void Remove(Animator& animator);

  World& world;
  StateBehaviourRegistry behaviours;
  std::map<std::string, std::optional<AnimatorController>, std::less<>> controllers;
  std::vector<Animator*> animators;  // creation order; null once gone, until the step ends
  bool animating = false;
};

}  // namespace engine
