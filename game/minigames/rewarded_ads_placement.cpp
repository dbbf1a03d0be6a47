/*
 * Connects the advertising service to the game: one instance claims the slot, registers as
 * listener, initialises the service and turns its callbacks into log lines or the finish event.
 * Listeners hear only about videos of PlacementId.
 */
#include "game/minigames/rewarded_ads_placement.hpp"

#include "engine/ads/advertising_service.hpp"
#include "engine/core/world.hpp"
#include "game/build_settings.hpp"

namespace {

engine::AdvertisingService* Service(const engine::Component& caller) {
  auto* service = caller.GetWorld().FindSystem<engine::AdvertisingService>();
  if (!service) caller.GetWorld().GetLog().Error("No advertising service; no videos can be shown");
  return service;
}

}  // namespace

void RewardedAdsPlacement::Awake() {
  // When the claim fails, neither the object is kept across loads nor the game id read.
  if (!instance.Claim(*this)) return;
  GetGameObject().KeepAcrossLoads();
  gameId = BuildSettings::AdsGameId(GetWorld());
}

void RewardedAdsPlacement::Start() {
  engine::AdvertisingService* service = Service(*this);
  if (!service) return;
  // The listener is registered before initialisation so that no callback is missed; the cast
  // yields a shared pointer to the listener base.
  service->AddListener(std::dynamic_pointer_cast<engine::AdvertisingListener>(shared_from_this()));
  InitializeMonetization();
}

void RewardedAdsPlacement::InitializeMonetization() {
  if (engine::AdvertisingService* service = Service(*this)) service->Initialize(gameId, testMode);
}

void RewardedAdsPlacement::PlayVideoAdd() {
  engine::AdvertisingService* service = Service(*this);
  // A video that is not ready is not queued: the request ends here and no finish event is raised
  // for it.
  if (service && service->IsReady(PlacementId)) service->Show(PlacementId);
}

void RewardedAdsPlacement::OnReady(const std::string& placementId) {
  GetWorld().GetLog().Info("Ready " + placementId);
}

void RewardedAdsPlacement::OnError(const std::string& message) {
  GetWorld().GetLog().Error(message);
}

void RewardedAdsPlacement::OnStarted(const std::string& placementId) {
  GetWorld().GetLog().Info("Starting " + placementId);
}

void RewardedAdsPlacement::OnFinished(const std::string& placementId, engine::VideoResult result) {
  if (placementId == PlacementId) OnAdvertisementFinish.Raise(result);
}
