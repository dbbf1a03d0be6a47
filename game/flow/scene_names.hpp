#pragma once

#include <string>

namespace Misc::Constants {

// The scenes the code loads by name.
struct SceneNames {
  static inline const std::string LOGOS_MENU_SCENE_NAME = "LogosMenu";
  static inline const std::string MAIN_MENU_SCENE_NAME = "MainMenu";
  static inline const std::string MINI_GAMES_MENU_SCENE_NAME = "MiniGamesMenu";
  static inline const std::string VAINILLA_WORLD_MENU = "VainillaWorldMenu";
  static inline const std::string DEMO = "Demo";
};

}  // namespace Misc::Constants
