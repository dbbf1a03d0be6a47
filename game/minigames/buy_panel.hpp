#pragma once

#include <string>

#include "engine/ads/video_result.hpp"
#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/minigames/minigame_button.hpp"

// Offers a locked minigame for cookies or for a rewarded video; a successful unlock
// celebrates, closes the panel and turns the button unlocked.
class BuyPanel : public engine::Component {
 public:
  engine::Handle<MinigameButton> Minigame;  // set before the panel opens
  bool BuyWithVideo = false;                // set before the panel opens

  engine::Handle<engine::Text> txtMinigameName;
  engine::Handle<engine::Text> txtMinigamePrice;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnBuy;
  engine::Handle<engine::Image> Icon;
  std::string CookieIcon;
  std::string VideoIcon;
  std::string BuyConfetti;  // the template of the unlock's confetti

  static void Describe(engine::TypeBuilder<BuyPanel>& type);

  void Buy();
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override { ComposeTexts(); }
  void OnDestroy() override;

 private:
  void ComposeTexts();
  void Celebrate();
  void RewardedAdsPlacement_OnAdvertisementFinish(engine::VideoResult result);
  std::string Code() const;
};
