/*
 * Checks how the rewarded-video placement deals with the advertising service and passes on its
 * outcomes. A fake service is added to the world as a system, records the calls it gets and lets a
 * test post outcomes by hand. A probe component in the scene listens to the placement and keeps
 * what it hears. Outcomes travel from the service through the placement to the probe during a
 * world frame.
 */
#include "game/minigames/rewarded_ads_placement.hpp"

#include <gtest/gtest.h>

#include "engine/ads/advertising_service.hpp"
#include "tests/support/game_world.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

// Ignores the arguments of the initialisation and shows nothing; a test sets readiness directly.
class FakeAdvertising : public engine::AdvertisingService {
 public:
  int initializations = 0;
  bool ready = false;
  std::vector<std::string> shown;

  void Initialize(const std::string&, bool) override { ++initializations; }
  bool IsReady(std::string_view) const override { return ready; }
  void Show(std::string_view placementId) override { shown.emplace_back(placementId); }
  using AdvertisingService::PostFinished;
};

// Hears every outcome the placement reports.
class OutcomeProbe : public engine::Component {
 public:
  std::vector<engine::VideoResult> heard;

 protected:
  // Relies on the placement having set its instance by now, since the pointer is used without a
  // check.
  void Start() override {
    RewardedAdsPlacement::Instance()->OnAdvertisementFinish.Add(this, &OutcomeProbe::Heard);
  }

 private:
  void Heard(engine::VideoResult result) { heard.push_back(result); }
};

const char* const PlacementScene = R"({ "objects": [
  { "name": "Ads", "components": [ { "type": "RewardedAdsPlacement", "testMode": true } ] },
  { "name": "Probe", "components": [ { "type": "OutcomeProbe" } ] } ] })";

class Placement : public ::testing::Test {
 protected:
  Placement() {
    fixture.registry.Add<OutcomeProbe>("OutcomeProbe");
    // Comes before the load, so that the placement finds a service to initialise when the scene
    // starts.
    world.AddSystem(service);
    Load("First");
  }
  // The service is declared last and so destroyed first. Without this call the world would keep a
  // pointer to a dead system while it is torn down.
  ~Placement() override { world.RemoveSystem(service); }
  void Load(const char* scene) {
    world.LoadScene(scene);
    world.Frame(0.02);
  }
  OutcomeProbe& Probe() { return *world.Find("Probe")->GetComponent<OutcomeProbe>(); }

  TempDataFolder data{{{"scenes/First.json", PlacementScene},
                       {"scenes/Second.json", PlacementScene},
                       {"project.json", R"({ "build": { "adsGameId": "test-game" } })"}}};
  GameWorld fixture{data.Root()};
  engine::World& world = *fixture.world;
  FakeAdvertising service;
};

TEST_F(Placement, FirstInstanceWinsAndTheServiceIsInitialisedOnce) {
  RewardedAdsPlacement* first = RewardedAdsPlacement::Instance();
  // The second scene has a placement of its own, which must neither take over the instance nor
  // initialise the service again.
  Load("Second");
  EXPECT_EQ(RewardedAdsPlacement::Instance(), first);
  EXPECT_EQ(service.initializations, 1);
  EXPECT_TRUE(fixture.errors.empty()) << ::testing::PrintToString(fixture.errors);
}

TEST_F(Placement, ShowsOnlyWhenReady) {
  // With the service not ready the request is dropped and not kept for later: after the second
  // call exactly one video is listed.
  RewardedAdsPlacement::Instance()->PlayVideoAdd();
  EXPECT_TRUE(service.shown.empty());
  service.ready = true;
  RewardedAdsPlacement::Instance()->PlayVideoAdd();
  EXPECT_EQ(service.shown, (std::vector<std::string>{"rewardedVideo"}));
}

TEST_F(Placement, ReportsOutcomesOfItsOwnPlacementOnly) {
  // Finished for a foreign placement and Skipped for its own are told apart by the placement's
  // name, so only Skipped reaches the probe.
  service.PostFinished("otherPlacement", engine::VideoResult::Finished);
  service.PostFinished("rewardedVideo", engine::VideoResult::Skipped);
  world.Frame(0.02);  // news reaches listeners in the frame
  EXPECT_EQ(Probe().heard, (std::vector<engine::VideoResult>{engine::VideoResult::Skipped}));
}

}  // namespace
