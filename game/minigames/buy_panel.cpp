/*
 * Runs the offer for one locked minigame, paid with cookies or with a rewarded video. The opener
 * sets Minigame and BuyWithVideo and then activates the object, and OnEnable composes the texts
 * from them. A cookie purchase is settled inside Buy, while a video only starts there and is
 * settled later by the placement's finish event. Both successful paths end in Celebrate, which
 * refreshes the button from the store and closes the panel.
 */
#include "game/minigames/buy_panel.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/minigames/rewarded_ads_placement.hpp"
#include "game/progress/store.hpp"

using Misc::Store;

void BuyPanel::Describe(engine::TypeBuilder<BuyPanel>& type) {
  type.Field("txtMinigameName", &BuyPanel::txtMinigameName)
      .Field("txtMinigamePrice", &BuyPanel::txtMinigamePrice)
      .Field("btnClose", &BuyPanel::btnClose)
      .Field("btnBuy", &BuyPanel::btnBuy)
      .Field("Icon", &BuyPanel::Icon)
      .Field("CookieIcon", &BuyPanel::CookieIcon)
      .Field("VideoIcon", &BuyPanel::VideoIcon)
      .Field("BuyConfetti", &BuyPanel::BuyConfetti)
      .Operation("Buy", &BuyPanel::Buy)
      .Operation("Close", &BuyPanel::Close);
}

// Subscribes for the component's whole life, not just while the panel is open; OnDestroy removes
// the same pair of object and method.
void BuyPanel::Awake() {
  if (RewardedAdsPlacement* placement = RewardedAdsPlacement::Instance()) {
    placement->OnAdvertisementFinish.Add(this,
                                         &BuyPanel::RewardedAdsPlacement_OnAdvertisementFinish);
  } else {
    GetWorld().GetLog().Error("RewardedAdsPlacement not set. Videos can't unlock minigames");
  }
}

void BuyPanel::OnDestroy() {
  // The placement is looked up again because it may be gone by now, in which case there is nothing
  // to unsubscribe from.
  if (RewardedAdsPlacement* placement = RewardedAdsPlacement::Instance()) {
    placement->OnAdvertisementFinish.Remove(this,
                                            &BuyPanel::RewardedAdsPlacement_OnAdvertisementFinish);
  }
}

// The store looks up names and prices by text, so ID 1001 becomes "1001". Without a button the
// result is empty, which matches no entry: the name is then a single space and the price 0.
std::string BuyPanel::Code() const {
  const MinigameButton* button = Minigame.Get();
  return button ? std::to_string(button->MinigameID) : std::string();
}

void BuyPanel::ComposeTexts() {
  const std::string quoted = "\"" + Store::GetMinigameName(Code()) + "\"";
  engine::Button* confirm = btnBuy.Get();
  engine::Text* action =
      confirm ? confirm->GetGameObject().GetComponentInChildren<engine::Text>() : nullptr;
  // Each widget is optional: an unset handle skips its own part and the rest is still written.
  engine::Text* name = txtMinigameName.Get();
  engine::Text* price = txtMinigamePrice.Get();
  if (BuyWithVideo) {
    if (engine::Image* icon = Icon.Get()) icon->GetGameObject().SetActive(false);
    if (confirm) confirm->Interactable = true;
    if (action) action->Value = "Desbloquear";
    // The question runs over two texts: the name text opens it and the price text finishes it.
    if (name) name->Value = "¿Quieres desbloquear " + quoted;
    if (price) {
      price->Alignment = engine::TextAlignment::MiddleCenter;
      price->Value = "viendo un video?";
    }
  } else {
    if (engine::Image* icon = Icon.Get()) {
      icon->GetGameObject().SetActive(true);
      icon->Art = CookieIcon;
    }
    if (action) action->Value = "Comprar";
    if (name) name->Value = "¿Quieres comprar " + quoted;
    if (price) {
      price->Alignment = engine::TextAlignment::MiddleRight;
      price->Value = "por " + std::to_string(Store::GetMinigamePrice(Code())) + " ";
    }
  }
}

// With a video nothing is unlocked yet; the finish event decides. With cookies, 1001 at a price of
// 500 is refused at a balance of 499, and the panel stays open after the back sound.
void BuyPanel::Buy() {
  if (BuyWithVideo) {
    if (RewardedAdsPlacement* placement = RewardedAdsPlacement::Instance())
      placement->PlayVideoAdd();
    return;
  }
  const MinigameButton* button = Minigame.Get();
  // A minigame that cannot be sold must not celebrate a purchase that did not happen.
  if (!button || Store::GetCookiesCount() < Store::GetMinigamePrice(Code()) ||
      !Store::BuyMinigame(button->MinigameID)) {
    PostSound(*this, "Play_Click_Back");
    return;
  }
  Celebrate();
}

void BuyPanel::RewardedAdsPlacement_OnAdvertisementFinish(engine::VideoResult result) {
  switch (result) {
    case engine::VideoResult::Failed:
    case engine::VideoResult::Skipped:
      Close();
      break;
    case engine::VideoResult::Finished:
      if (const MinigameButton* button = Minigame.Get()) {
        // The unlock must be stored before Celebrate, whose ChooseState reads it back to pick the
        // button's state. No cookies are taken on this path.
        Store::UnlockMiniGame(button->MinigameID);
        GetWorld().GetLog().Info(Store::IsThisMinigameUnlock(button->MinigameID) ? "True"
                                                                                 : "False");
      }
      Celebrate();
      break;
  }
}

void BuyPanel::Celebrate() {
  if (MinigameButton* button = Minigame.Get()) button->ChooseState();
  // Confetti needs both the buy button, for its position, and a template name; without either the
  // unlock still completes.
  if (engine::Button* confirm = btnBuy.Get(); confirm && !BuyConfetti.empty()) {
    GetWorld().Instantiate(BuyConfetti, confirm->GetTransform().Position());
  }
  PostSound(*this, "Play_Pinata_break");
  Close();
}

void BuyPanel::Close() {
  PostSound(*this, "Play_Click_Back");
  GetGameObject().SetActive(false);
}
