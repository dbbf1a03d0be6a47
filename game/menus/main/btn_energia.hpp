#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "game/flow/fade_caller.hpp"

namespace Main {

// Opens the minigame menu; shown once the demo has been won.
class BtnEnergia : public FadeCaller {
 public:
  const std::string ID_CALLER = "btnMiniGamesMainMenu";

  static void Describe(engine::TypeBuilder<BtnEnergia>& type) {
    type.Operation("ShowMiniGamesMenu", &BtnEnergia::ShowMiniGamesMenu);
  }

  void ShowMiniGamesMenu();

 protected:
  void Start() override;
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;
};

}  // namespace Main
