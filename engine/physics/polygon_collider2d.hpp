#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

// A convex polygon of 3 to 8 points (Box2D's limit); points that bend inwards give their
// convex hull.
class PolygonCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<PolygonCollider2D>& type);

  const std::vector<Vector2>& Points() const { return points; }
  void SetPoints(std::vector<Vector2> value);

 protected:
  std::string Shapes(std::vector<LocalShape>& shapes) const override;

 private:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
};

}  // namespace engine
