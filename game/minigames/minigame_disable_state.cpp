/*
 * Dims a locked minigame's button and, on touch, hands the button and the payment kind to the buy
 * panel before activating it. Configure also closes that panel.
 */
#include "game/minigames/minigame_disable_state.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/minigames/buy_panel.hpp"

void MinigameDisableState::Configure(MinigameButton& button) {
  minigameButton = &button;
  if (engine::GameObject* panel = BuyPanel.Get()) panel->SetActive(false);
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->Alpha = 0.5f;
}

void MinigameDisableState::Touch() {
  engine::GameObject* panel = BuyPanel.Get();
  // The leading :: is needed because the member BuyPanel hides the class of the same name.
  auto* offer = panel ? panel->GetComponent<::BuyPanel>() : nullptr;
  if (!offer) {
    GetWorld().GetLog().Error(GetGameObject().Path() + ": MinigameDisableState.BuyPanel not set");
    return;
  }
  // Both before the activation: the panel writes its texts when it becomes active.
  offer->BuyWithVideo = Video;
  offer->Minigame = minigameButton;
  panel->SetActive(true);
}
