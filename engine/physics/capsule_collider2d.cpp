/*
 * Builds a capsule from up to three pieces: a circle at each end and a rectangle between their
 * centres. Both setters refresh the built shape, and a bad size is refused only when the pieces
 * are made.
 */
#include "engine/physics/capsule_collider2d.hpp"

#include <algorithm>

namespace engine {

// The match is exact, including case; on any other value `out` is left as it was.
bool FieldTraits<CapsuleDirection2D>::Read(const Json& j, CapsuleDirection2D& out, FieldReader&) {
  if (j == "Vertical") {
    out = CapsuleDirection2D::Vertical;
  } else if (j == "Horizontal") {
    out = CapsuleDirection2D::Horizontal;
  } else {
    return false;
  }
  return true;
}

void CapsuleCollider2D::Describe(TypeBuilder<CapsuleCollider2D>& type) {
  DescribeCollider(type);
  type.Field("size", &CapsuleCollider2D::size).Field("direction", &CapsuleCollider2D::direction);
}

void CapsuleCollider2D::SetSize(Vector2 value) {
  size = value;
  Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
  direction = value;
  Refresh();
}

std::string CapsuleCollider2D::Shapes(std::vector<LocalShape>& shapes) const {
  if (!(size.x > 0) || !(size.y > 0)) return "size: both sides must be positive";
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  const float across = vertical ? size.x : size.y;
  // The length is never less than the width: a vertical capsule of size 2 by 1 becomes a circle of
  // radius 1 with reach 0.
  const float along = std::max(vertical ? size.y : size.x, across);
  const float radius = across / 2;
  const float reach = along / 2 - radius;  // from the centre to each end's circle
  const Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
  const Vector2 side = vertical ? Vector2{1, 0} : Vector2{0, 1};
  const Vector2 o = Offset();
  shapes.push_back({LocalShape::Kind::Circle, {o + axis * reach}, radius});
  // With no reach the first circle is the whole shape, and the rectangle would enclose no area.
  if (reach <= 0) return {};
  shapes.push_back({LocalShape::Kind::Circle, {o - axis * reach}, radius});
  // For a vertical size of 0.5 by 1, radius and reach are both 0.25, so the rectangle is 0.5 by
  // 0.5 and the circles complete the height.
  shapes.push_back({LocalShape::Kind::Polygon,
                    {o - axis * reach - side * radius, o - axis * reach + side * radius,
                     o + axis * reach + side * radius, o + axis * reach - side * radius}});
  return {};
}

}  // namespace engine
