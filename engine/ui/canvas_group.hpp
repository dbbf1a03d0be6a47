#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace engine {

// Fades and gates everything under its object: the alpha multiplies the colours drawn
// below, and buttons below react only while every group above them is interactable and
// blocks raycasts.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  bool Interactable = true;
  bool BlocksRaycasts = true;

  static void Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::Alpha)
        .Field("interactable", &CanvasGroup::Interactable)
        .Field("blocksRaycasts", &CanvasGroup::BlocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
  }

  void SetAlpha(float value) { Alpha = value; }
};

}  // namespace engine
