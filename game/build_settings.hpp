#pragma once

#include <string>

namespace engine {
class World;
}

// The settings of the build, from the "build" section of data/project.json. A missing
// or mistyped one gives an error line and an empty value.
struct BuildSettings {
  static std::string StudioPageAddress(engine::World& world);
  static std::string AdsGameId(engine::World& world);
};
