#pragma once

#include <string>

#include "engine/ads/advertising_listener.hpp"
#include "engine/ads/video_result.hpp"
#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/singleton_slot.hpp"

// The game's one contact with the advertising service: initialises it once per run, shows
// the rewarded video on request and reports how each video of its placement ended.
class RewardedAdsPlacement : public engine::Component, public engine::AdvertisingListener {
 public:
  static RewardedAdsPlacement* Instance() { return instance.Get(); }

  std::string PlacementId = "rewardedVideo";
  bool testMode = false;
  engine::Event<engine::VideoResult> OnAdvertisementFinish;

  static void Describe(engine::TypeBuilder<RewardedAdsPlacement>& type) {
    type.Field("PlacementId", &RewardedAdsPlacement::PlacementId)
        .Field("testMode", &RewardedAdsPlacement::testMode)
        .Operation("PlayVideoAdd", &RewardedAdsPlacement::PlayVideoAdd);
  }

  void PlayVideoAdd();

  void OnReady(const std::string& placementId) override;
  void OnError(const std::string& message) override;
  void OnStarted(const std::string& placementId) override;
  void OnFinished(const std::string& placementId, engine::VideoResult result) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitializeMonetization();

  static inline engine::SingletonSlot<RewardedAdsPlacement> instance;
  std::string gameId;
};
