#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/advertising_listener.hpp"
#include "engine/core/world_system.hpp"

namespace engine {

// Rewarded videos behind one interface, whether local or over a network. Whatever the
// service learns is queued and handed to the listeners in the frame's animation step, so
// listeners never hear from another thread nor from inside their own calls.
class AdvertisingService : public WorldSystem {
 public:
  // Held weakly, so a listener that is gone is skipped. A component passes
  // std::dynamic_pointer_cast<AdvertisingListener>(shared_from_this()).
  void AddListener(std::weak_ptr<AdvertisingListener> listener);
  void RemoveListener(const AdvertisingListener& listener);

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(std::string_view placementId) const = 0;
  // Ends, later, with OnFinished for this placement: Failed when it cannot be shown.
  virtual void Show(std::string_view placementId) = 0;

  void Animate() final;

 protected:
  // The service's own turn in the frame, before the queued news goes out.
  virtual void Advance() {}

  void PostReady(const std::string& placementId);
  void PostStarted(const std::string& placementId);
  void PostFinished(const std::string& placementId, VideoResult result);
  void PostError(const std::string& message);

 private:
  std::vector<std::weak_ptr<AdvertisingListener>> listeners;
  std::vector<std::function<void(AdvertisingListener&)>> news;
};

}  // namespace engine
