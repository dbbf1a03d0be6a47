#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/flow/fade_caller.hpp"
#include "game/minigames/i_minigame_state.hpp"
#include "game/minigames/minigame_button.hpp"

// An unlocked minigame: the button is opaque and starts the minigame behind the fade.
class MinigameEnableState : public FadeCaller, public IMinigameState {
 public:
  static void Describe(engine::TypeBuilder<MinigameEnableState>& type) {
    type.Operation("PlayMiniGame", &MinigameEnableState::PlayMiniGame);
  }

  void Configure(MinigameButton& button) override;
  void Touch() override { EndTransition(); }
  void PlayMiniGame();

 protected:
  std::string CallerId() const override { return ID_CALLER; }  // unset until configured
  void OnCovered() override { PlayMiniGame(); }

 private:
  engine::Handle<MinigameButton> minigameButton;
  std::string ID_CALLER;
};
