/*
 * Fills the render settings from a JSON section, starting from the defaults and overwriting only
 * what passes its check. Each key is checked on its own, so one bad entry costs an error line and
 * leaves the others in force.
 */
#include "engine/render/render_settings.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr const char* Where = "data/project.json: render.";

}  // namespace

// The index is the layer's place in drawing order: with layers "Back" and "Default", "Default"
// gives 1. A name listed twice gives its first place.
int RenderSettings::SortingLayerIndex(std::string_view name) const {
  const auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

RenderSettings RenderSettings::Read(const nlohmann::json& section, const DataFolder& data,
                                    const Logger& log) {
  RenderSettings settings;
  // A section that is not an object gives the defaults without an error line.
  if (!section.is_object()) return settings;
  if (const auto it = section.find("sortingLayers"); it != section.end()) {
    // An empty list is refused like a wrong type, so at least one layer remains. One entry that is
    // not a string rejects the whole list.
    const bool allStrings =
        it->is_array() && !it->empty() &&
        std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); });
    if (allStrings) {
      settings.sortingLayers = it->get<std::vector<std::string>>();
    } else {
      log.Error(std::string(Where) + "sortingLayers: expected a list of names");
    }
  }
  if (const auto it = section.find("font"); it != section.end()) {
    if (!it->is_string()) {
      log.Error(std::string(Where) + "font: expected a string");
    } else {
      std::filesystem::path path = it->get<std::string>();
      // Relative paths start at the data folder, not the working directory.
      if (path.is_relative()) path = data.Root() / path;
      if (std::filesystem::exists(path)) {
        settings.font = path.string();
      } else {
        log.Error(std::string(Where) + "font: " + path.string() + " not found, using " +
                  DefaultFont);
      }
    }
  }
  if (const auto it = section.find("teleportDistance"); it != section.end()) {
    if (it->is_number() && it->get<float>() > 0) {
      settings.teleportDistance = it->get<float>();
    } else {
      log.Error(std::string(Where) + "teleportDistance: expected a positive number");
    }
  }
  return settings;
}

}  // namespace engine
