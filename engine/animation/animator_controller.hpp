#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace engine {

class StateBehaviourType;

enum class ParameterType { Bool, Int, Float, Trigger };

const char* ParameterTypeName(ParameterType type);

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  bool flag = false;  // Bool and Trigger
  int integer = 0;
  float number = 0;
};

enum class ConditionMode { True, False, Greater, Less, Equals, NotEqual, Trigger };

struct TransitionCondition {
  std::size_t parameter = 0;
  ConditionMode mode = ConditionMode::True;
  double threshold = 0;

  bool Holds(const AnimatorParameter& value) const;
};

struct StateTransition {
  static constexpr int AnyState = -1;

  std::string label;  // "Idle -> Walk", for error lines
  int from = AnyState;
  int to = 0;
  std::vector<TransitionCondition> conditions;
  std::optional<double> exitTime;  // normalised state time
  // False: waits until the state's clip has played through once.
  bool interrupt = true;
  // An any-state transition to the state that is playing restarts it only when allowed.
  bool toSelf = false;
};

// A behaviour attached to a state: its type and the fields the data sets on it.
struct BehaviourSetup {
  const StateBehaviourType* type = nullptr;
  nlohmann::json fields;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // none: a still state one second long
  float speed = 1;
  std::vector<BehaviourSetup> behaviours;
  std::vector<std::size_t> transitions;  // leaving this state, in authored order
};

// One data/animation/NAME.json: parameters with defaults, states, transitions and clips,
// shared by every animator that names it.
struct AnimatorController {
  std::string file;  // "animation/NAME.json"
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<StateTransition> transitions;
  std::vector<std::size_t> anyStateTransitions;
  int defaultState = 0;

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  // The clip's length, or one second for a state without a clip.
  double StateLength(const AnimatorState& state) const;
};

}  // namespace engine
