/*
 * Queues advertising news as closures and plays it back to the listeners once per frame. The Post
 * methods only append to the queue. Animate first gives the derived service its turn through
 * Advance, then takes the whole queue, so news posted in Advance still goes out in the same frame.
 */
#include "engine/ads/advertising_service.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void AdvertisingService::AddListener(std::weak_ptr<AdvertisingListener> listener) {
  listeners.push_back(std::move(listener));
}

void AdvertisingService::RemoveListener(const AdvertisingListener& listener) {
  std::erase_if(listeners, [&listener](const std::weak_ptr<AdvertisingListener>& held) {
    // Entries whose listener has died are dropped along with the one asked for.
    return held.expired() || held.lock().get() == &listener;
  });
}

void AdvertisingService::Animate() {
  Advance();
  // News posted by a listener while it hears goes out on the next frame.
  const auto delivering = std::exchange(news, {});
  for (const auto& tell : delivering) {
    // Iterates over a copy because a listener may add or remove listeners while it hears. Such a
    // change takes effect from the next piece of news.
    const auto hearing = listeners;
    for (const auto& held : hearing) {
      // The locked pointer keeps the listener alive until its call returns.
      if (const std::shared_ptr<AdvertisingListener> listener = held.lock()) tell(*listener);
    }
  }
}

void AdvertisingService::PostReady(const std::string& placementId) {
  news.emplace_back([placementId](AdvertisingListener& l) { l.OnReady(placementId); });
}

void AdvertisingService::PostStarted(const std::string& placementId) {
  news.emplace_back([placementId](AdvertisingListener& l) { l.OnStarted(placementId); });
}

void AdvertisingService::PostFinished(const std::string& placementId, VideoResult result) {
  news.emplace_back(
      [placementId, result](AdvertisingListener& l) { l.OnFinished(placementId, result); });
}

void AdvertisingService::PostError(const std::string& message) {
  news.emplace_back([message](AdvertisingListener& l) { l.OnError(message); });
}

}  // namespace engine
