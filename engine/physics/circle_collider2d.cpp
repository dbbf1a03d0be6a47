/*
 * Supplies a single circle centred on the collider's offset, checking the radius when the shape is
 * built and not when it is set.
 */
#include "engine/physics/circle_collider2d.hpp"

namespace engine {

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
  DescribeCollider(type);
  type.Field("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::SetRadius(float value) {
  radius = value;
  Refresh();
}

std::string CircleCollider2D::Shapes(std::vector<LocalShape>& shapes) const {
  // The negated test refuses NaN as well.
  if (!(radius > 0)) return "radius must be positive";
  shapes.push_back({LocalShape::Kind::Circle, {Offset()}, radius});
  return {};
}

}  // namespace engine
