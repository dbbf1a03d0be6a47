#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics_material2d.hpp"

namespace engine {

// The named materials of data/physics/, each read once and shared from then on.
class PhysicsMaterialLibrary {
 public:
  PhysicsMaterialLibrary(const DataFolder& data, const Logger& log) : data(data), log(log) {}

  // A material that cannot be read gives an error line and keeps the default values, still
  // shared under its name.
  std::shared_ptr<PhysicsMaterial2D> Find(std::string_view name);

 private:
  const DataFolder& data;
  const Logger& log;
  std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>> materials;
};

}  // namespace engine
