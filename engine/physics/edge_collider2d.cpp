/*
 * Describes an edge collider as a single chain built from its authored points, each shifted by the
 * offset.
 */
#include "engine/physics/edge_collider2d.hpp"

namespace engine {

void EdgeCollider2D::Describe(TypeBuilder<EdgeCollider2D>& type) {
  DescribeCollider(type);
  type.Field("points", &EdgeCollider2D::points);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
  points = std::move(value);
  Refresh();
}

// The empty string returned means that no problem is reported.
std::string EdgeCollider2D::Shapes(std::vector<LocalShape>& shapes) const {
  LocalShape shape{LocalShape::Kind::Chain, {}, 0};
  for (Vector2 point : points) shape.points.push_back(point + Offset());
  shapes.push_back(std::move(shape));
  return {};
}

}  // namespace engine
