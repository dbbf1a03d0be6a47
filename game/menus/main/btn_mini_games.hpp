#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace Main {

// Opens a minigame panel inside the main menu, silently.
class BtnMiniGames : public engine::Component {
 public:
  engine::Handle<engine::GameObject> MiniGamesModal;

  static void Describe(engine::TypeBuilder<BtnMiniGames>& type) {
    type.Field("MiniGamesModal", &BtnMiniGames::MiniGamesModal)
        .Operation("OpenConfig", &BtnMiniGames::OpenConfig);
  }

  void OpenConfig();
};

}  // namespace Main
