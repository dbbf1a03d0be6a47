/*
 * Builds the project settings by laying project.json over the defaults. Load starts from a default
 * object and walks the document's keys: a fitting value replaces its default, while a bad value or
 * unknown key logs an error and the walk goes on. A file that cannot be read, or is not an object,
 * yields the plain defaults.
 */
#include "engine/core/project_settings.hpp"

#include <algorithm>

#include "engine/core/json_file.hpp"

namespace engine {
namespace {

constexpr const char* File = "project.json";

bool ReadNames(const nlohmann::json& j, std::vector<std::string>& out) {
  if (!j.is_array()) return false;
  // Collected aside, so one item that is not a string leaves out as it was.
  std::vector<std::string> names;
  for (const auto& item : j) {
    if (!item.is_string()) return false;
    names.push_back(item.get<std::string>());
  }
  out = std::move(names);
  return true;
}

}  // namespace

int ProjectSettings::LayerIndex(std::string_view name) const {
  // An index counts from 0, and the first of two equal names wins.
  const auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

// Points into this object, so Load can assign through it; null marks an unknown key.
nlohmann::json* ProjectSettings::Section(std::string_view name) {
  if (name == "physics") return &physics;
  if (name == "render") return &render;
  if (name == "audio") return &audio;
  if (name == "input") return &input;
  if (name == "build") return &build;
  return nullptr;
}

ProjectSettings ProjectSettings::Load(const DataFolder& data, const Logger& log) {
  ProjectSettings settings;
  const auto document = ReadJsonFile(data, File, log);
  if (!document) return settings;
  if (!document->is_object()) {
    log.Error(std::string(File) + ": expected an object");
    return settings;
  }
  const auto fail = [&log](const std::string& field, const std::string& expected) {
    log.Error(std::string(File) + ": " + field + ": expected " + expected);
  };
  for (const auto& [key, value] : document->items()) {
    if (key == "tags") {
      if (!ReadNames(value, settings.tags)) fail(key, "an array of strings");
    } else if (key == "layers") {
      // Read into a local list first, because the count must also pass before the default layers
      // are replaced.
      std::vector<std::string> layers;
      if (!ReadNames(value, layers) || layers.empty() ||
          layers.size() > static_cast<std::size_t>(MaxLayers)) {
        fail(key, "an array of 1 to 16 strings");
      } else {
        settings.layers = std::move(layers);
      }
    } else if (key == "gravity") {
      if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        settings.gravity = {value[0].get<float>(), value[1].get<float>()};
      } else {
        fail(key, "[x, y]");
      }
    } else if (key == "fixedStep") {
      // Tested as the float that gets stored: 1e-60 is positive in the file but becomes 0 and is
      // refused.
      if (value.is_number() && value.get<float>() > 0) {
        settings.fixedStep = value.get<float>();
      } else {
        fail(key, "a positive number");
      }
    } else if (nlohmann::json* section = settings.Section(key)) {
      // The section is replaced whole, not merged with what it held before.
      if (value.is_object()) {
        *section = value;
      } else {
        fail(key, "an object");
      }
    } else {
      log.Error(std::string(File) + ": " + key + ": unknown setting");
    }
  }
  return settings;
}

}  // namespace engine
