#pragma once

#include <string>

namespace engine {

class Animator;

// Code attached to a state of an animation state machine, one instance per animator.
// Told when its state is entered, on every animation step while it plays, and when it
// is left.
class StateBehaviour {
 public:
  StateBehaviour() = default;
  StateBehaviour(const StateBehaviour&) = delete;
  StateBehaviour& operator=(const StateBehaviour&) = delete;
  virtual ~StateBehaviour() = default;

  // The registered name (for error lines).
  const std::string& TypeName() const { return typeName; }

  virtual void OnStateEnter(Animator&) {}
  virtual void OnStateUpdate(Animator&) {}
  virtual void OnStateExit(Animator&) {}

 private:
  friend class StateBehaviourType;

  std::string typeName;
};

}  // namespace engine
