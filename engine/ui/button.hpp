#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button_call.hpp"

namespace engine {

// Something to press. Its look (a tint and optionally other art for its object's image)
// follows its state; a click makes its calls in order and raises Clicked.
class Button : public Component {
 public:
  struct Look {
    engine::Color tint;
    const std::string* art;  // null: the image keeps its own art
  };

  bool Interactable = true;
  Color NormalColor;
  Color HighlightedColor{0.9f, 0.9f, 0.75f, 1};
  Color PressedColor{0.75f, 0.75f, 0.75f, 1};
  Color DisabledColor{0.75f, 0.75f, 0.75f, 0.5f};
  std::string PressedArt;
  std::string DisabledArt;
  std::vector<ButtonCall> OnClick;
  Event<> Clicked;

  static void Describe(TypeBuilder<Button>& type);

  // `reachable`: every canvas group above lets it react.
  bool CanReact(bool reachable) const { return reachable && Interactable && IsActiveAndEnabled(); }
  Look CurrentLook(bool reachable) const;

  // Driven by the UI input.
  void Click();
  void SetPressed(bool value) { pressed = value; }
  void SetFocused(bool value) { focused = value; }
  bool IsPressed() const { return pressed; }
  bool IsFocused() const { return focused; }

 protected:
  void OnDisable() override;

 private:
  bool pressed = false;
  bool focused = false;
};

}  // namespace engine
