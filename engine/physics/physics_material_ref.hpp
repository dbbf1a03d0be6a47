#pragma once

#include <memory>
#include <string>

#include "engine/core/field_traits.hpp"
#include "engine/physics/physics_material2d.hpp"

namespace engine {

class World;

// An authored material: the name of data/physics/NAME.json (shared by every user of the
// name), an inline {"friction": f, "bounciness": b} of its own, or none.
class PhysicsMaterialRef {
 public:
  PhysicsMaterialRef() = default;
  PhysicsMaterialRef(std::shared_ptr<PhysicsMaterial2D> material)  // NOLINT: stands in for one
      : material(std::move(material)) {}
  static PhysicsMaterialRef Named(std::string name);

  // The material, loading a named one through the world's physics on first use; null for none
  // (or when the world has no physics yet).
  const std::shared_ptr<PhysicsMaterial2D>& Get(World& world);
  const std::string& Name() const { return name; }
  bool IsSet() const { return material || !name.empty(); }

 private:
  std::string name;
  std::shared_ptr<PhysicsMaterial2D> material;
};

template <>
struct FieldTraits<PhysicsMaterialRef> {
  static constexpr const char* Expected =
      "a material name, {\"friction\": f, \"bounciness\": b} or null";
  static bool Read(const Json& j, PhysicsMaterialRef& out, FieldReader&);
  static Json Write(const PhysicsMaterialRef& value) {
    return value.Name().empty() ? Json(nullptr) : Json(value.Name());
  }
};

}  // namespace engine
