#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/advertising_service.hpp"
#include "engine/ads/overlay_screen.hpp"
#include "engine/ads/video_panel.hpp"

namespace engine {

class OverlayScreen;
class World;

// The shipped local service: its placements are ready a second after initialisation and
// each shows a five-second test video that can be skipped. Its clock is real time, so
// videos run while the game is paused.
class TestModeAdvertising final : public AdvertisingService {
 public:
  using Clock = std::function<double()>;  // seconds
  static constexpr double ReadyDelay = 1;
  static constexpr double VideoLength = 5;

  // Without a clock it follows the world's real time. The video goes on top of the world's
  // drawing until another screen is set.
  TestModeAdvertising(World& world, std::vector<std::string> placements, Clock clock = {});
  ~TestModeAdvertising() override;

  // Where the video goes (it must outlive this service); with none nothing can be shown.
  void SetScreen(OverlayScreen* screen) { this->screen = screen; }

  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) const override;
  void Show(std::string_view placementId) override;

  bool IsShowing() const { return showing.has_value(); }
  // The showing video ends as Skipped. The player skips with a tap on the skip control,
  // Escape or the pad's B.
  void Skip();

 protected:
  void Advance() override;

 private:
  struct Showing {
    std::string placementId;
    double since;
  };

  bool Knows(std::string_view placementId) const;
  bool SkipPressed() const;
  void End(VideoResult result);
  void Refuse(std::string_view placementId, const std::string& why);

  World& world;
  std::vector<std::string> placements;
  Clock clock;
  std::unique_ptr<OverlayScreen> drawingPass;
  OverlayScreen* screen = nullptr;
  std::optional<double> initializedAt;
  bool ready = false;
  std::optional<Showing> showing;
  VideoPanel panel{VideoLength};
};

}  // namespace engine
