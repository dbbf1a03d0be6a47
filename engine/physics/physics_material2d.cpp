/*
 * Keeps a material's friction and bounciness within range on every path that sets them, and raises
 * a version number with each set so that users can notice.
 */
#include "engine/physics/physics_material2d.hpp"

#include <algorithm>

namespace engine {
namespace {

// NaN and out-of-range values become the nearest sound value.
float Clamped(float value, float low, float high) {
  // NaN fails every comparison, so the negated test catches it; value <= low would let it through.
  if (!(value > low)) return low;
  return std::min(value, high);
}

}  // namespace

PhysicsMaterial2D::PhysicsMaterial2D(std::string name, float friction, float bounciness)
    : name(std::move(name)),
      friction(Clamped(friction, 0, 1e6f)),
      bounciness(Clamped(bounciness, 0, 1)) {}

void PhysicsMaterial2D::SetFriction(float value) {
  friction = Clamped(value, 0, 1e6f);
  // Grows even when the value set equals the old one.
  ++version;
}

void PhysicsMaterial2D::SetBounciness(float value) {
  bounciness = Clamped(value, 0, 1);
  ++version;
}

bool PhysicsMaterial2D::Read(const nlohmann::json& data, std::string& problem) {
  if (!data.is_object()) {
    problem = "expected {\"friction\": f, \"bounciness\": b}";
    return false;
  }
  for (const auto& [key, value] : data.items()) {
    if (key != "friction" && key != "bounciness") {
      problem = key + ": unknown material field";
      return false;
    }
    if (!value.is_number()) {
      problem = key + ": expected a number";
      return false;
    }
  }
  // Reached only after every key has passed, so refused data leaves the material unchanged. A
  // bounciness of 1.5 is accepted and becomes 1.
  if (data.contains("friction")) SetFriction(data["friction"].get<float>());
  if (data.contains("bounciness")) SetBounciness(data["bounciness"].get<float>());
  return true;
}

}  // namespace engine
