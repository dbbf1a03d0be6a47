/*
 * Alternates between a timer and the fade: LateUpdate() requests a cover when a logo's time is up,
 * and OnCovered() swaps the logo and uncovers the screen. With three children actualLogo goes 2,
 * 1, 0, and reaching 0 stops the timer.
 */
#include "game/flow/logos/logos_controller.hpp"

#include "engine/core/world.hpp"

void LogosController::Start() {
  const auto& children = GetTransform().Children();
  const int count = static_cast<int>(children.size());
  Children.assign(count, {});
  showingLogoTimeTmp = GetWorld().GetTime().Time() + ShowingLogoTime;
  actualLogo = count - 1;
  // With one screen or none there is nothing to change to.
  if (count < 2) changeLogo = false;
  // The base version subscribes to the driver; without it no cover would ever be reported back.
  FadeCaller::Start();
  for (int i = 0; i < count; ++i) {
    Children[i] = &children[i]->GetGameObject();
    Children[i]->SetActive(i == count - 1);
  }
}

void LogosController::LateUpdate() {
  const engine::GameTime& time = GetWorld().GetTime();
  if (!changeLogo || !time.Reached(showingLogoTimeTmp)) return;
  // Restarted along with the request, so the following frames do not ask again while the cover is
  // still animating; the fade therefore counts towards the next logo's time.
  showingLogoTimeTmp = time.Time() + ShowingLogoTime;
  EndTransition();
}

void LogosController::OnCovered() {
  // Child 0 has no successor, and with no children actualLogo is -1, which must not be used as an
  // index.
  if (actualLogo <= 0) return;
  if (engine::GameObject* shown = Children[actualLogo].Get()) shown->SetActive(false);
  --actualLogo;
  if (engine::GameObject* next = Children[actualLogo].Get()) next->SetActive(true);
  if (actualLogo == 0) changeLogo = false;
  StartTransition();
}
