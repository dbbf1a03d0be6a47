/*
 * Flattens the object tree under a canvas into a list of nodes with screen areas and inherited
 * group state, then draws that list. The layout is rebuilt from scratch for each draw and each
 * request for nodes, so it follows the current tree and output size. Draws use the renderer's
 * size, while node requests use the input's screen size.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("referenceSize", &Canvas::ReferenceSize)
      .Field("scaleMode", &Canvas::ScaleMode)
      .Field("sortOrder", &Canvas::SortOrder);
}

void Canvas::Awake() {
  input = UiInput::For(GetWorld());
  if (ScaleMode == "Fit") {
    mode = CanvasScaleMode::Fit;
  } else if (ScaleMode == "MatchWidth") {
    mode = CanvasScaleMode::MatchWidth;
  } else if (ScaleMode == "MatchHeight") {
    mode = CanvasScaleMode::MatchHeight;
  } else {
    // The mode member still has its Fit default here, so reporting the mistake is enough.
    GetWorld().GetLog().Error(GetGameObject().Path() + ": Canvas.scaleMode: \"" + ScaleMode +
                              "\" is not Fit, MatchWidth or MatchHeight; using Fit");
  }
}

CanvasScale Canvas::ScaleFor(Vector2 output) const {
  return CanvasScale::Compute(output, ReferenceSize, mode);
}

const std::vector<UiNode>& Canvas::Nodes() {
  // The returned list is the canvas's own and is overwritten by the next layout, including the one
  // made for drawing.
  LayOut(GetWorld().GetInput().ScreenSize());
  return nodes;
}

void Canvas::LayOut(Vector2 output) {
  nodes.clear();
  const CanvasScale scale = ScaleFor(output);
  if (scale.scale <= 0) return;
  LayOutChildren(GetGameObject(), scale.ScreenInReference(output), UiNode{}, scale);
}

void Canvas::LayOutChildren(GameObject& parent, const Rect& parentArea, const UiNode& inherited,
                            const CanvasScale& scale) {
  for (Transform* child : parent.GetTransform().Children()) {
    GameObject& object = child->GetGameObject();
    // Skipping an object skips its whole subtree, since the recursion below is never reached.
    if (!object.ActiveSelf() || object.GetComponent<Canvas>()) continue;
    const RectTransform* placement = object.GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's area through unchanged.
    const Rect area = placement ? placement->Layout(parentArea) : parentArea;
    UiNode node = inherited;
    node.object = &object;
    // Only the node gets screen pixels. The recursion keeps working in reference units, so the
    // scale is applied once, not once per level.
    node.area = scale.ToScreen(area);
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>();
        group && group->IsEnabled()) {
      // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 gives 0.25. The two
      // flags can only be turned off on the way down, never back on.
      node.alpha *= std::clamp(group->Alpha, 0.0f, 1.0f);
      node.interactable = node.interactable && group->Interactable;
      node.blocksRaycasts = node.blocksRaycasts && group->BlocksRaycasts;
    }
    // Added before its children, which is what puts parents underneath them when the list is drawn
    // in order.
    nodes.push_back(node);
    LayOutChildren(object, area, node, scale);
  }
}

void Canvas::DrawOnScreen(Renderer& renderer) {
  const Vector2 output = renderer.OutputSize();
  LayOut(output);
  const float scale = ScaleFor(output).scale;
  for (const UiNode& node : nodes) {
    // Skips this node alone; children of an empty area are separate nodes and may still draw.
    if (node.alpha <= 0 || node.area.width <= 0 || node.area.height <= 0) continue;
    const GameObject& object = *node.object;
    const Image* image = object.GetComponent<Image>();
    if (image && image->IsEnabled()) {
      Button::Look look{};
      if (const Button* button = object.GetComponent<Button>()) {
        look = button->CurrentLook(node.interactable);
      }
      look.tint.a *= node.alpha;
      image->Draw(renderer, node.area, look.tint, look.art ? *look.art : image->Art);
    }
    const Text* text = object.GetComponent<Text>();
    // Drawn after the image, so a label on the same object appears on top of it.
    if (text && text->IsEnabled()) text->Draw(renderer, node.area, scale, node.alpha);
  }
}

}  // namespace engine
