#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_scale.hpp"
#include "engine/ui/ui_node.hpp"

namespace engine {

class UiInput;

// The root of a UI tree: lays its descendants out on the reference canvas scaled to the
// output and draws them after the world, parents before children, siblings in order.
// A canvas below another one is a tree of its own.
class Canvas : public Component, public ScreenDrawable {
 public:
  Vector2 ReferenceSize{1280, 720};
  std::string ScaleMode = "Fit";  // Fit, MatchWidth or MatchHeight
  int SortOrder = 0;

  static void Describe(TypeBuilder<Canvas>& type);

  int DrawOrder() const override { return SortOrder; }
  void DrawOnScreen(Renderer& renderer) override;

  // The layout now, on the screen that pointer positions refer to.
  const std::vector<UiNode>& Nodes();
  CanvasScale ScaleFor(Vector2 output) const;

 protected:
  void Awake() override;

 private:
  void LayOut(Vector2 output);
  void LayOutChildren(GameObject& parent, const Rect& parentArea, const UiNode& inherited,
                      const CanvasScale& scale);

  std::shared_ptr<UiInput> input;  // kept alive while a canvas exists
  CanvasScaleMode mode = CanvasScaleMode::Fit;
  std::vector<UiNode> nodes;
};

}  // namespace engine
