/*
 * Turns touches, keys and pad buttons into presses, clicks and focus changes on buttons. Animate
 * first gathers the nodes of the enabled canvases into one list in drawing order; hit tests,
 * reachability checks and focus moves then read that list, so it has to be rebuilt before any of
 * them run. Touches are handled before keys. Pressed and focused buttons are kept as handles
 * between frames and fetched again before use.
 */
#include "engine/ui/ui_input.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/focus_navigation.hpp"
#include "engine/ui/image.hpp"

namespace engine {
namespace {

struct FocusMove {
  const char* key;
  PadButton padButton;
  Vector2 direction;
};

// Directions have y growing downwards, so Up is -1.
constexpr FocusMove focusMoves[] = {{"Left", PadButton::DPadLeft, {-1, 0}},
                                    {"Right", PadButton::DPadRight, {1, 0}},
                                    {"Up", PadButton::DPadUp, {0, -1}},
                                    {"Down", PadButton::DPadDown, {0, 1}}};

// A button counts even without an image; an image counts only while it is enabled.
bool IsHitTarget(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  return object.GetComponent<Button>() || (image && image->IsEnabled());
}

}  // namespace

// The world is given a reference, not the shared pointer, so the caller has to keep the returned
// pointer; when the last one goes, the destructor takes the system out of the world.
std::shared_ptr<UiInput> UiInput::For(World& world) {
  if (UiInput* existing = world.FindSystem<UiInput>()) return existing->shared_from_this();
  auto created = std::make_shared<UiInput>(world);
  world.AddSystem(*created);
  return created;
}

UiInput::UiInput(World& world) : world(world) {}

UiInput::~UiInput() { world.RemoveSystem(*this); }

// Returns the shared member list, which the next call clears and refills.
const std::vector<UiNode>& UiInput::Gather() {
  std::vector<Canvas*> ordered;
  for (const GameObject* root : world.Roots()) {
    for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
      if (canvas->IsEnabled() && !canvas->GetGameObject().IsBeingDestroyed())
        ordered.push_back(canvas);
    }
  }
  // Stability matters: canvases with equal SortOrder keep the hierarchy order in which they were
  // collected.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
  nodes.clear();
  for (Canvas* canvas : ordered) {
    const std::vector<UiNode>& laidOut = canvas->Nodes();
    nodes.insert(nodes.end(), laidOut.begin(), laidOut.end());
  }
  return nodes;
}

// A button whose object has no node in the gathered list, for example on a disabled canvas, is
// unreachable.
bool UiInput::Reachable(const Button& button) const {
  for (const UiNode& node : nodes) {
    if (node.object == &button.GetGameObject()) return node.interactable && node.blocksRaycasts;
  }
  return false;
}

// Walks the list backwards, from the last drawn node to the first. Nodes that do not block
// raycasts let the point through to what lies beneath, but an enabled image without a button above
// it stops the search with an empty hit.
UiInput::Hit UiInput::ButtonAt(Vector2 point) const {
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (!node->blocksRaycasts || !node->area.Contains(point) || !IsHitTarget(*node->object)) {
      continue;
    }
    // The top-most target takes the pointer, whether or not a button owns it.
    Button* button = node->object->GetComponentInParent<Button>();
    if (!button) return {};
    return {button, Reachable(*button)};
  }
  return {};
}

// Gathers anew, so it does not depend on Animate having run; `centre` is left untouched when
// nothing matches.
bool UiInput::FindCentre(std::string_view objectName, Vector2& centre) {
  for (const UiNode& node : Gather()) {
    if (node.object->Name() == objectName && node.object->ActiveInHierarchy()) {
      centre = node.area.Center();
      return true;
    }
  }
  return false;
}

void UiInput::Animate() {
  Gather();
  // A copy: a click may feed the touch screen.
  const std::vector<Touch> touches = world.GetInput().touches.Touches();
  for (const Touch& touch : touches) HandleTouch(touch);
  HandleKeys();
}

void UiInput::HandleTouch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began: {
      // If the finger is still recorded on a button, that press is dropped without a click before
      // a new one starts.
      Release(touch.fingerId, false, touch.position);
      const Hit hit = ButtonAt(touch.position);
      if (hit.button && hit.button->CanReact(hit.reachable)) {
        pressedBy[touch.fingerId] = hit.button;
        hit.button->SetPressed(true);
      }
      break;
    }
    case TouchPhase::Ended:
      Release(touch.fingerId, true, touch.position);
      break;
    case TouchPhase::Cancelled:
      Release(touch.fingerId, false, touch.position);
      break;
    // Movement does not end a press, so a finger may slide off its button and back and still click
    // on release.
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      break;
  }
}

// Ends the finger's press, and clicks only if asked to and if the top-most target at `position`
// still leads to the same button and that button can react.
void UiInput::Release(int finger, bool click, Vector2 position) {
  const auto held = pressedBy.find(finger);
  if (held == pressedBy.end()) return;
  Button* button = held->second.Get();
  // Must come before the search below, or this finger's own entry would make the button look held
  // elsewhere.
  pressedBy.erase(held);
  if (!button) return;
  const bool heldElsewhere =
      std::any_of(pressedBy.begin(), pressedBy.end(),
                  [button](const auto& entry) { return entry.second == button; });
  // With two fingers on one button, lifting the first leaves it shown as pressed.
  button->SetPressed(heldElsewhere);
  if (!click) return;
  const Hit hit = ButtonAt(position);
  if (hit.button == button && button->CanReact(hit.reachable)) button->Click();
}

// Focus moves come before the confirm check, so a direction and Return in the same frame click the
// newly focused button.
void UiInput::HandleKeys() {
  const Keyboard& keyboard = world.GetInput().keyboard;
  const GamePads& pads = world.GetInput().pads;
  for (const FocusMove& move : focusMoves) {
    if (keyboard.GetKeyDown(Keyboard::FromName(move.key)) || pads.GetButtonDown(move.padButton)) {
      MoveFocus(move.direction);
    }
  }
  Button* button = focused.Get();
  const bool confirm = keyboard.GetKeyDown(Keyboard::FromName("Return")) ||
                       keyboard.GetKeyDown(Keyboard::FromName("Keypad Enter")) ||
                       pads.GetButtonDown(PadButton::A);
  // Checked again here because the focused button may have stopped reacting since it got the
  // focus.
  if (confirm && button && button->CanReact(Reachable(*button))) button->Click();
}

void UiInput::MoveFocus(Vector2 direction) {
  std::vector<FocusCandidate> candidates;
  for (const UiNode& node : nodes) {
    Button* button = node.object->GetComponent<Button>();
    if (button && button->CanReact(node.interactable && node.blocksRaycasts)) {
      candidates.push_back({button, node.area.Center()});
    }
  }
  if (candidates.empty()) return;
  const Button* current = focused.Get();
  const auto from =
      std::find_if(candidates.begin(), candidates.end(),
                   [current](const FocusCandidate& c) { return c.button == current; });
  // Covers both no focus yet and a focused button that can no longer react: the first candidate in
  // drawing order takes over, whatever the direction.
  if (from == candidates.end()) {
    SetFocus(candidates.front().button);
    return;
  }
  // With nothing in that direction the focus stays where it is.
  if (Button* next = NextFocus(candidates, from->centre, direction)) SetFocus(next);
}

// The old button is cleared before the new one is set, so focusing the same button again leaves it
// focused.
void UiInput::SetFocus(Button* button) {
  if (Button* previous = focused.Get()) previous->SetFocused(false);
  focused = button;
  if (button) button->SetFocused(true);
}

}  // namespace engine
