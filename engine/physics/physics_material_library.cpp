/*
 * Hands out one shared material per name, loading its file on the first request.
 */
#include "engine/physics/physics_material_library.hpp"

#include "engine/core/json_file.hpp"

namespace engine {

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterialLibrary::Find(std::string_view name) {
  if (const auto found = materials.find(name); found != materials.end()) return found->second;
  auto material = std::make_shared<PhysicsMaterial2D>(std::string(name));
  const std::string file = "physics/" + std::string(name) + ".json";
  // The name is part of a file path, so it is checked before any file is read.
  if (!DataFolder::IsPlainName(name)) {
    log.Error("physics material \"" + std::string(name) + "\": not a plain name, refused");
  } else if (const auto document = ReadJsonFile(data, file, log)) {
    std::string problem;
    if (!material->Read(*document, problem)) log.Error(file + ": " + problem);
  }
  // Stored even after a failure, so the error is not logged again.
  materials.emplace(std::string(name), material);
  return material;
}

}  // namespace engine
