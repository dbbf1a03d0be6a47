/*
 * Turns anchors, pivot, position and size delta into a rectangle inside a given parent rectangle,
 * without reading any other object.
 */
#include "engine/ui/rect_transform.hpp"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::AnchorMin)
      .Field("anchorMax", &RectTransform::AnchorMax)
      .Field("pivot", &RectTransform::Pivot)
      .Field("anchoredPosition", &RectTransform::AnchoredPosition)
      .Field("sizeDelta", &RectTransform::SizeDelta);
}

// With the default fields and a parent of (0, 0, 800, 600) both anchors land on (400, 300), the
// span is zero, the size 100x100 and the result (350, 250, 100, 100).
Rect RectTransform::Layout(const Rect& parent) const {
  const Vector2 origin{parent.x, parent.y};
  const Vector2 from = origin + Vector2{AnchorMin.x * parent.width, AnchorMin.y * parent.height};
  const Vector2 to = origin + Vector2{AnchorMax.x * parent.width, AnchorMax.y * parent.height};
  const Vector2 span = to - from;
  const Vector2 size = span + SizeDelta;
  const Vector2 pivot = from + Vector2{span.x * Pivot.x, span.y * Pivot.y} + AnchoredPosition;
  return {pivot.x - size.x * Pivot.x, pivot.y - size.y * Pivot.y, size.x, size.y};
}

}  // namespace engine
