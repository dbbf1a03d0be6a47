#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder;
class Logger;

// The "render" section of data/project.json: sorting layers (drawn in this order), the
// text font, and how far an object may move in one physics step before it counts as a
// teleport that is not smoothed.
struct RenderSettings {
  static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  std::vector<std::string> sortingLayers{"Default"};
  std::string font = DefaultFont;
  float teleportDistance = 1.0f;

  int SortingLayerIndex(std::string_view name) const;  // -1 when unknown

  // Broken entries give error lines and keep their defaults; a font that is not there
  // falls back to the Debian one.
  static RenderSettings Read(const nlohmann::json& section, const DataFolder& data,
                             const Logger& log);
};

}  // namespace engine
