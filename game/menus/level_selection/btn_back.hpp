#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "game/flow/fade_caller.hpp"

namespace LevelSelection {

// Back from the level selection to the main menu; the menu music goes on.
class BtnBack : public FadeCaller {
 public:
  const std::string ID_CALLER = "btnBackVainillaWorld";

  static void Describe(engine::TypeBuilder<BtnBack>& type) {
    type.Operation("BackToIceCreamStore", &BtnBack::BackToIceCreamStore);
  }

  void BackToIceCreamStore();

 protected:
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;
};

}  // namespace LevelSelection
