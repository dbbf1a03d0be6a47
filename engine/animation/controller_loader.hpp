#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animator_controller.hpp"

namespace engine {

class ComponentRegistry;
class DataFolder;
class Logger;
class StateBehaviourRegistry;

// Reads data/animation/NAME.json. Every broken piece gives one error line naming the file,
// the parameter, clip, track, state or transition, and the field; that piece is left out
// and the rest is read. Nothing comes back when no state is left to play.
std::optional<AnimatorController> LoadAnimatorController(std::string_view name,
                                                         const DataFolder& data,
                                                         const ComponentRegistry& components,
                                                         const StateBehaviourRegistry& behaviours,
                                                         const Logger& log);

}  // namespace engine
