/*
 * Keeps one 16-bit mask per layer, in which a cleared bit means that two layers ignore each other.
 * Read starts from a table where every pair collides and clears the pairs listed in the project
 * settings; a malformed entry costs an error line and is skipped, while the others still apply.
 */
#include "engine/physics/collision_layers.hpp"

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/project_settings.hpp"

namespace engine {
namespace {

constexpr const char* Where = "project.json: physics.collisions.ignore";

// The layers a name stands for; empty (after an error line) when it names none.
std::vector<int> LayersNamed(const nlohmann::json& name, const ProjectSettings& project,
                             const Logger& log, const std::string& where) {
  if (!name.is_string()) {
    log.Error(where + ": expected a layer name");
    return {};
  }
  const auto text = name.get<std::string>();
  if (text == "*") {
    // The star expands to the layers the project defines, not to all sixteen slots of the table.
    std::vector<int> all;
    for (int layer = 0; layer < static_cast<int>(project.layers.size()); ++layer) {
      all.push_back(layer);
    }
    return all;
  }
  const int layer = project.LayerIndex(text);
  if (layer < 0) {
    log.Error(where + ": unknown layer \"" + text + "\"");
    return {};
  }
  return {layer};
}

}  // namespace

CollisionLayers::CollisionLayers() { masks.fill(0xffff); }

// Both directions are written so that Collide(a, b) and Collide(b, a) agree. SetCollide(1, 3,
// false) on a fresh table turns masks[1] into 0xfff7 and masks[3] into 0xfffd.
void CollisionLayers::SetCollide(int a, int b, bool collide) {
  const int i = Index(a);
  const int j = Index(b);
  if (collide) {
    masks[i] |= static_cast<std::uint16_t>(1u << j);
    masks[j] |= static_cast<std::uint16_t>(1u << i);
  } else {
    masks[i] &= static_cast<std::uint16_t>(~(1u << j));
    masks[j] &= static_cast<std::uint16_t>(~(1u << i));
  }
}

CollisionLayers CollisionLayers::Read(const ProjectSettings& project, const Logger& log) {
  CollisionLayers table;
  const auto collisions = project.physics.find("collisions");
  // Having no such section is normal and logs nothing.
  if (collisions == project.physics.end()) return table;
  if (!collisions->is_object() || !collisions->contains("ignore") ||
      !(*collisions)["ignore"].is_array()) {
    log.Error("project.json: physics.collisions: expected {\"ignore\": [[layer, layer], ...]}");
    return table;
  }
  const auto& ignore = (*collisions)["ignore"];
  for (std::size_t i = 0; i < ignore.size(); ++i) {
    const std::string where = std::string(Where) + "[" + std::to_string(i) + "]";
    const auto& pair = ignore[i];
    if (!pair.is_array() || pair.size() != 2) {
      log.Error(where + ": expected [layer, layer]");
      continue;
    }
    const std::vector<int> first = LayersNamed(pair[0], project, log, where);
    const std::vector<int> second = LayersNamed(pair[1], project, log, where);
    // An unknown name gave an empty list, so the pair then changes nothing. A star paired with
    // layer 5 also stops layer 5 from meeting itself.
    for (int a : first) {
      for (int b : second) table.SetCollide(a, b, false);
    }
  }
  return table;
}

}  // namespace engine
