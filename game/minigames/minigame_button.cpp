/*
 * Chooses between the two state components by the stored unlock flag and forwards touches to the
 * chosen one. ChooseState must run again after an unlock, since the flag is read only there.
 */
#include "game/minigames/minigame_button.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/minigames/minigame_disable_state.hpp"
#include "game/minigames/minigame_enable_state.hpp"
#include "game/progress/store.hpp"

void MinigameButton::Start() {
  enableState = GetComponent<MinigameEnableState>();
  disableState = GetComponent<MinigameDisableState>();
  ChooseState();
}

void MinigameButton::ChooseState() {
  state = Misc::Store::IsThisMinigameUnlock(MinigameID) ? enableState : disableState;
  // With no state the touch still clicks but does nothing more.
  if (!state) {
    GetWorld().GetLog().Error(
        GetGameObject().Path() +
        ": MinigameButton needs MinigameEnableState and MinigameDisableState");
    return;
  }
  state->Configure(*this);
}

void MinigameButton::Touch() {
  PostSound(*this, "Play_Click");
  if (state) state->Touch();
}
