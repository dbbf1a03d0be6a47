#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/minigames/i_minigame_state.hpp"
#include "game/minigames/minigame_button.hpp"

// A locked minigame: the button is half transparent and opens the buy panel, which sells
// it for cookies or unlocks it for a rewarded video.
class MinigameDisableState : public engine::Component, public IMinigameState {
 public:
  engine::Handle<engine::GameObject> BuyPanel;
  bool Video = false;

  static void Describe(engine::TypeBuilder<MinigameDisableState>& type) {
    type.Field("BuyPanel", &MinigameDisableState::BuyPanel)
        .Field("Video", &MinigameDisableState::Video);
  }

  void Configure(MinigameButton& button) override;
  void Touch() override;

 private:
  engine::Handle<MinigameButton> minigameButton;
};
