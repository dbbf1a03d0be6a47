/*
 * Resolves a material reference that was authored as null, a name or an inline object.
 */
#include "engine/physics/physics_material_ref.hpp"

#include "engine/core/data_folder.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

PhysicsMaterialRef PhysicsMaterialRef::Named(std::string name) {
  PhysicsMaterialRef ref;
  ref.name = std::move(name);
  return ref;
}

const std::shared_ptr<PhysicsMaterial2D>& PhysicsMaterialRef::Get(World& world) {
  // The lookup waits until a world is at hand. Without a physics system the result stays null and
  // the next call tries again; once found, the material is kept.
  if (!material && !name.empty()) {
    if (PhysicsWorld* physics = world.FindSystem<PhysicsWorld>()) {
      material = physics->Materials().Find(name);
    }
  }
  return material;
}

bool FieldTraits<PhysicsMaterialRef>::Read(const Json& j, PhysicsMaterialRef& out, FieldReader&) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (j.is_string()) {
    // The name becomes a file name: only plain names may leave the loader.
    const auto name = j.get<std::string>();
    if (!DataFolder::IsPlainName(name)) return false;
    out = PhysicsMaterialRef::Named(name);
    return true;
  }
  // An inline object makes a material of its own that bypasses the library, so it is not shared by
  // name.
  auto inline_material = std::make_shared<PhysicsMaterial2D>();
  std::string problem;
  if (!inline_material->Read(j, problem)) return false;
  out = PhysicsMaterialRef(std::move(inline_material));
  return true;
}

}  // namespace engine
