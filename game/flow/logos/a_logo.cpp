/*
 * Subscribes to a static event at Awake() and unsubscribes on destruction, because the event
 * outlives the object.
 */
#include "game/flow/logos/a_logo.hpp"

#include "game/flow/z_fade_in.hpp"

namespace Logo {

void ALogo::Awake() { ZFadeIn::OnFinishFadeIn.Add(this, &ALogo::ZFadeIn_OnFinishFadeIn); }

void ALogo::OnDestroy() { ZFadeIn::OnFinishFadeIn.Remove(this, &ALogo::ZFadeIn_OnFinishFadeIn); }

}  // namespace Logo
