/*
 * Looks up states, parameters and clips by name and tests one transition condition against a
 * parameter's value.
 */
#include "engine/animation/animator_controller.hpp"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  // Also what AnimatorState::clip holds for no clip, so a failed lookup can be stored as it is.
  return -1;
}

}  // namespace

const char* ParameterTypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Int:
      return "int";
    case ParameterType::Float:
      return "float";
    case ParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

bool TransitionCondition::Holds(const AnimatorParameter& value) const {
  // Widened to double, so an int of 3 is greater than a threshold of 2.5.
  const double number =
      value.type == ParameterType::Int ? static_cast<double>(value.integer) : value.number;
  switch (mode) {
    case ConditionMode::True:
    case ConditionMode::Trigger:
      return value.flag;
    case ConditionMode::False:
      return !value.flag;
    case ConditionMode::Greater:
      return number > threshold;
    case ConditionMode::Less:
      return number < threshold;
    case ConditionMode::Equals:
      // Exact, with no tolerance: 0.5 matches, but 0.1 as a float differs from the threshold 0.1
      // as a double.
      return number == threshold;
    case ConditionMode::NotEqual:
      return number != threshold;
  }
  return false;
}

int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }

int AnimatorController::FindParameter(std::string_view name) const {
  return IndexByName(parameters, name);
}

int AnimatorController::FindClip(std::string_view name) const { return IndexByName(clips, name); }

double AnimatorController::StateLength(const AnimatorState& state) const {
  // The index counts in this controller's clips, so the state must be one of its own.
  return state.clip < 0 ? 1.0 : clips[state.clip].length;
}

}  // namespace engine
