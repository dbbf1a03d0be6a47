#pragma once

#include <string>

#include "engine/ads/video_result.hpp"

namespace engine {

// Told what the advertising service does; every call comes on the main thread, during the
// frame's animation step.
class AdvertisingListener {
 public:
  virtual ~AdvertisingListener() = default;
  virtual void OnReady(const std::string& placementId) = 0;
  virtual void OnStarted(const std::string& placementId) = 0;
  virtual void OnFinished(const std::string& placementId, VideoResult result) = 0;
  virtual void OnError(const std::string& message) = 0;
};

}  // namespace engine
