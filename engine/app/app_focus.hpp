#pragma once

#include "engine/core/event.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

// Whether the window has the player's attention. The game finds it with
// world.FindSystem<AppFocus>() and pauses when OnFocusChanged says false. Headless runs
// keep the focus for good.
class AppFocus final : public WorldSystem {
 public:
  bool HasFocus() const { return focused; }
  Event<bool> OnFocusChanged;

  // Raises OnFocusChanged only on a change.
  void SetFocus(bool value) {
    if (value == focused) return;
    focused = value;
    OnFocusChanged.Raise(value);
  }

 private:
  bool focused = true;
};

}  // namespace engine
