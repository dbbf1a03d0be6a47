#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "game/flow/fade_caller.hpp"

// A back button for any menu scene: to the main menu, behind the fade.
class BackToMainMenu : public FadeCaller {
 public:
  const std::string ID_CALLER = "backToMainMenu";

  static void Describe(engine::TypeBuilder<BackToMainMenu>& type) {
    type.Operation("GoBackToMainMenu", &BackToMainMenu::GoBackToMainMenu);
  }

  void GoBackToMainMenu();

 protected:
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override { LeaveTo("MainMenu"); }
};
