/*
 * Connects a caller to the scene's fade driver. Start() finds the driver and subscribes, the
 * request methods send CallerId(), and the driver's event brings an identifier back that decides
 * whether OnCovered() runs. A derived class that overrides Start() or OnDestroy() has to call the
 * version here, or the subscription is never made or never removed.
 */
#include "game/flow/fade_caller.hpp"

#include "engine/core/world.hpp"
#include "game/flow/transition_control.hpp"

void FadeCaller::Start() {
  driver = FindDriver();
  if (Driver* found = driver.Get()) {
    found->OnTransitionEnd.Add(this, &FadeCaller::FadeTransitionEvents_OnTransitionEnd);
  }
}

void FadeCaller::OnDestroy() {
  if (Driver* found = driver.Get()) {
    found->OnTransitionEnd.Remove(this, &FadeCaller::FadeTransitionEvents_OnTransitionEnd);
  }
}

// The event reaches every subscribed caller, so a cover requested by another one has to be
// filtered out here.
void FadeCaller::FadeTransitionEvents_OnTransitionEnd(const std::string& idCaller) {
  const std::string own = CallerId();
  if (!own.empty() && idCaller == own) OnCovered();
}

FadeCaller::Driver* FadeCaller::FindDriver() const {
  const Singletons::TransitionControl* control = Singletons::TransitionControl::Instance();
  Driver* found = control ? control->FadeTransitionEvents() : nullptr;
  if (!found) {
    GetWorld().GetLog().Error(GetGameObject().Path() +
                              ": TransitionControl not set. Can't use the fade");
  }
  return found;
}

void FadeCaller::EndTransition() const {
  // A request made before Start() has set the handle looks the driver up on the spot, but neither
  // stores it nor subscribes to it.
  if (Driver* found = driver ? driver.Get() : FindDriver()) found->EndTransition(CallerId());
}

void FadeCaller::StartTransition() const {
  if (Driver* found = driver ? driver.Get() : FindDriver()) found->StartTransition(CallerId());
}

bool FadeCaller::LeaveTo(const std::string& scene) const {
  if (GetWorld().LoadScene(scene)) return true;
  StartTransition();
  return false;
}
