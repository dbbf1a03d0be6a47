#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

// An open chain of line pieces that collides from both sides, for ground and slopes.
class EdgeCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<EdgeCollider2D>& type);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(std::vector<Vector2> value);

 protected:
  std::string Shapes(std::vector<LocalShape>& shapes) const override;

 private:
  std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
