#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/rect.hpp"

namespace engine {

// Places a UI object inside its parent's rectangle, in reference-canvas units with y
// growing downwards: anchors are fractions of the parent (0,0 top left, 1,1 bottom
// right); the pivot is a fraction of the object's own rectangle; the anchored position
// moves the pivot away from the anchors; the size delta is added to the anchors' span.
class RectTransform : public Component {
 public:
  Vector2 AnchorMin{0.5f, 0.5f};
  Vector2 AnchorMax{0.5f, 0.5f};
  Vector2 Pivot{0.5f, 0.5f};
  Vector2 AnchoredPosition;
  Vector2 SizeDelta{100, 100};

  static void Describe(TypeBuilder<RectTransform>& type);

  Rect Layout(const Rect& parent) const;
};

}  // namespace engine
