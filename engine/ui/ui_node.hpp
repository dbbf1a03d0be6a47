#pragma once

#include "engine/render/rect.hpp"

namespace engine {

class GameObject;

// One laid-out object of a canvas, in drawing order.
struct UiNode {
  GameObject* object = nullptr;
  Rect area;  // output pixels
  float alpha = 1;
  bool interactable = true;    // every canvas group above allows it
  bool blocksRaycasts = true;  // every canvas group above lets the pointer hit it
};

}  // namespace engine
