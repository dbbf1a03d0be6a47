#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

// data/project.json: tags, physics layers, gravity, the fixed step and the build settings.
struct ProjectSettings {
  static constexpr int MaxLayers = 16;

  std::vector<std::string> tags;
  std::vector<std::string> layers{"Default"};
  Vector2 gravity{0, -9.81f};
  float fixedStep = 0.02f;
  // Sections read by the engine part they name.
  nlohmann::json physics = nlohmann::json::object();  // collision table and friends
  nlohmann::json render = nlohmann::json::object();
  nlohmann::json audio = nlohmann::json::object();
  nlohmann::json input = nlohmann::json::object();
  nlohmann::json build = nlohmann::json::object();  // settings of the build

  int LayerIndex(std::string_view name) const;     // -1 when unknown
  nlohmann::json* Section(std::string_view name);  // null for a name that is no section

  // Missing or broken parts give error lines and keep their defaults.
  static ProjectSettings Load(const DataFolder& data, const Logger& log);
};

}  // namespace engine
