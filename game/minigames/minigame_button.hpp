#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "game/minigames/i_minigame_state.hpp"

// A minigame of the minigame menu: starts it when unlocked, offers it for sale when not.
// Its two behaviours are components on its own object.
class MinigameButton : public engine::Component {
 public:
  std::string MinigameName;  // the minigame's scene
  int MinigameID = 0;

  static void Describe(engine::TypeBuilder<MinigameButton>& type) {
    type.Field("MinigameName", &MinigameButton::MinigameName)
        .Field("MinigameID", &MinigameButton::MinigameID)
        .Operation("Touch", &MinigameButton::Touch)
        .Operation("ChooseState", &MinigameButton::ChooseState);
  }

  void Touch();
  // Picks and configures the state from the store.
  void ChooseState();
  void ChangeState(IMinigameState* newState) { state = newState; }

 protected:
  void Start() override;

 private:
  IMinigameState* state = nullptr;
  IMinigameState* enableState = nullptr;
  IMinigameState* disableState = nullptr;
};
