#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"

namespace LevelSelection {

// Sits above the level buttons; freezes every button under it once a level is chosen.
class VanillaWorldControl : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VanillaWorldControl>& type) {
    type.Operation("DisableAllButtons", &VanillaWorldControl::DisableAllButtons);
  }

  void DisableAllButtons();
  // Gives back exactly what DisableAllButtons took, for a level that could not start.
  void RestoreButtons();

 private:
  std::vector<engine::Handle<engine::Button>> disabled;
};

}  // namespace LevelSelection
