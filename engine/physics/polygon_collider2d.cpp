/*
 * Feeds a polygon's points to the collider base class, which is told to refresh when they change.
 */
#include "engine/physics/polygon_collider2d.hpp"

namespace engine {

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type) {
  DescribeCollider(type);
  type.Field("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> value) {
  points = std::move(value);
  Refresh();
}

std::string PolygonCollider2D::Shapes(std::vector<LocalShape>& shapes) const {
  LocalShape shape{LocalShape::Kind::Polygon, {}, 0};
  // The offset is baked into the points: (0, 0.5) with offset (1, 0) becomes (1, 0.5).
  for (Vector2 point : points) shape.points.push_back(point + Offset());
  shapes.push_back(std::move(shape));
  return {};
}

}  // namespace engine
