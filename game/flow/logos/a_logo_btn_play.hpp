#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "game/flow/fade_caller.hpp"
#include "game/flow/scene_names.hpp"

namespace Logo {

// The play button of the last logo screen: covers the screen, then loads the main menu.
class ALogoBtnPlay : public FadeCaller {
 public:
  std::string NextSceneName = Misc::Constants::SceneNames::MAIN_MENU_SCENE_NAME;
  const std::string ID_CALLER = "aLogoBtnPlay";

  static void Describe(engine::TypeBuilder<ALogoBtnPlay>& type) {
    type.Field("NextSceneName", &ALogoBtnPlay::NextSceneName)
        .Operation("GoToMainMenu", &ALogoBtnPlay::GoToMainMenu);
  }

  void GoToMainMenu();

 protected:
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;
};

}  // namespace Logo
