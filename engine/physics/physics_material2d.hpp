#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Friction and bounciness shared by every collider that names the material; a change
// reaches those colliders and their existing contacts on the next physics step.
class PhysicsMaterial2D {
 public:
  static constexpr float DefaultFriction = 0.4f;

  explicit PhysicsMaterial2D(std::string name = {}, float friction = DefaultFriction,
                             float bounciness = 0);

  const std::string& Name() const { return name; }
  float Friction() const { return friction; }
  void SetFriction(float value);  // not below 0
  float Bounciness() const { return bounciness; }
  void SetBounciness(float value);  // 0 to 1
  // Grows with every change, so that users can see one cheaply.
  unsigned Version() const { return version; }

  // {"friction": f, "bounciness": b}, both optional; false with the reason when it does not fit.
  bool Read(const nlohmann::json& data, std::string& problem);

 private:
  std::string name;
  float friction;
  float bounciness;
  unsigned version = 0;
};

}  // namespace engine
