/*
 * Turns a size and the collider's offset into one four-cornered polygon. A bad size is accepted by
 * the setter and refused when the shapes are built.
 */
#include "engine/physics/box_collider2d.hpp"

namespace engine {

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  DescribeCollider(type);
  type.Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::SetSize(Vector2 value) {
  size = value;
  Refresh();
}

std::string BoxCollider2D::Shapes(std::vector<LocalShape>& shapes) const {
  // Written as negations so that NaN is refused too.
  if (!(size.x > 0) || !(size.y > 0)) return "size: both sides must be positive";
  const Vector2 half = size * 0.5f;
  const Vector2 o = Offset();
  shapes.push_back({LocalShape::Kind::Polygon,
                    {o + Vector2{-half.x, -half.y}, o + Vector2{half.x, -half.y},
                     o + Vector2{half.x, half.y}, o + Vector2{-half.x, half.y}}});
  return {};
}

}  // namespace engine
