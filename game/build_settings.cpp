/*
 * Reads single string settings from the project's build section, looking them up again on each
 * call.
 */
#include "game/build_settings.hpp"

#include "engine/core/world.hpp"

namespace {

// A missing key and a value of another type share one path: an error naming the key, then an empty
// string.
std::string Setting(engine::World& world, const char* key) {
  const nlohmann::json& build = world.Project().build;
  const auto it = build.find(key);
  if (it != build.end() && it->is_string()) return it->get<std::string>();
  world.GetLog().Error(std::string("project.json: build.") + key + ": expected a string");
  return {};
}

}  // namespace

std::string BuildSettings::StudioPageAddress(engine::World& world) {
  return Setting(world, "studioPageUrl");
}

std::string BuildSettings::AdsGameId(engine::World& world) { return Setting(world, "adsGameId"); }
