#pragma once

#include "engine/core/component.hpp"

// On the parent of the on-screen buttons: hides them while a controller is what the player
// used last, and shows them again on the next touch or click. Keys leave them as they are.
class OnScreenButtonsVisibility : public engine::Component {
 protected:
  void Update() override;

 private:
  void Show(bool value);

  bool shown = true;  // as authored
};
