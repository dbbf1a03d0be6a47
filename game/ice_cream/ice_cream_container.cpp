/*
 * Keeps the list of carried balls and passes its size on. Adding or dropping a ball ends in
 * Refresh, which recounts first and then notifies the listeners and the cone.
 */
#include "game/ice_cream/ice_cream_container.hpp"

#include <algorithm>

#include "game/cone/cone.hpp"

void IceCreamContainer::RefreshIceCreamCount(engine::GameObject& iceCreamBall) {
  // Compares object identity, so a ball reported twice is counted once.
  const bool carried =
      std::ranges::any_of(IceCreams, [&](const auto& ball) { return ball.Get() == &iceCreamBall; });
  if (!carried) IceCreams.emplace_back(&iceCreamBall);
  Refresh();
}

void IceCreamContainer::RefreshIceCreamCount() {
  // Handles to destroyed balls test false; with three entries and one destroyed, the count becomes
  // 2.
  std::erase_if(IceCreams, [](const auto& ball) { return !ball; });
  IceCreamCount = static_cast<int>(IceCreams.size());
}

void IceCreamContainer::RefreshConeStateIceCreamBalls() {
  // Listeners run before the cone's flag changes.
  OnCountChanged.Raise(IceCreamCount);
  if (Cone* found = FindCone()) found->WithIceCreamBalls = IceCreamCount > 0;
}

void IceCreamContainer::KillIceCream(engine::GameObject& iceCreamBall) {
  std::erase_if(IceCreams, [&](const auto& ball) { return ball.Get() == &iceCreamBall; });
  Refresh();
}

bool IceCreamContainer::DoYouHaveIceCreamBalls() const {
  // Tests the handles and not IceCreamCount, which may be stale between refreshes.
  return std::ranges::any_of(IceCreams, [](const auto& ball) { return bool(ball); });
}

void IceCreamContainer::Refresh() {
  RefreshIceCreamCount();
  RefreshConeStateIceCreamBalls();
}

Cone* IceCreamContainer::FindCone() {
  if (!cone) cone = Cone::Instance.Get();
  return cone.Get();
}
