#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/world_system.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/ui_node.hpp"

namespace engine {

class Button;
class World;

// Brings touches (the mouse is finger 0), the keyboard and the pads' d-pad to the buttons
// of every enabled canvas. A click is a press and a release over the same button that can
// react, the top-most one under the finger; arrow keys or the d-pad move a focus between
// buttons and Return or A presses the focused one.
// It works in the animation turn, after every Update, and lives as long as some canvas
// holds it.
class UiInput : public WorldSystem, public std::enable_shared_from_this<UiInput> {
 public:
  // The world's UI input, added to the world when it has none.
  static std::shared_ptr<UiInput> For(World& world);

  explicit UiInput(World& world);
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;
  ~UiInput() override;

  // The centre, in output pixels, of the first active UI object of that name in drawing
  // order; false when there is none.
  bool FindCentre(std::string_view objectName, Vector2& centre);

  Button* Focused() const { return focused.Get(); }

  void Animate() override;

 private:
  struct Hit {
    Button* button = nullptr;
    bool reachable = false;  // every canvas group above it lets it react
  };

  // Every enabled canvas's nodes in drawing order: by sort order, then hierarchy order.
  const std::vector<UiNode>& Gather();
  Hit ButtonAt(Vector2 point) const;
  bool Reachable(const Button& button) const;
  void HandleTouch(const Touch& touch);
  void Release(int finger, bool click, Vector2 position);
  void HandleKeys();
  void MoveFocus(Vector2 direction);
  void SetFocus(Button* button);

  World& world;
  std::vector<UiNode> nodes;
  std::map<int, Handle<Button>> pressedBy;  // finger to the button it went down on
  Handle<Button> focused;
};

}  // namespace engine
