/*
 * Animates the alpha of the CanvasGroup on the same object over time, either once or back and
 * forth.
 */
#include "engine/ui/canvas_group_fade.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

void CanvasGroupFade::Describe(TypeBuilder<CanvasGroupFade>& type) {
  type.Field("from", &CanvasGroupFade::From)
      .Field("to", &CanvasGroupFade::To)
      .Field("duration", &CanvasGroupFade::Duration)
      .Field("pingPong", &CanvasGroupFade::PingPong)
      .Field("scaledTime", &CanvasGroupFade::ScaledTime)
      .Operation("Restart", &CanvasGroupFade::Restart);
}

void CanvasGroupFade::OnEnable() {
  group = GetComponent<CanvasGroup>();
  // The missing group is reported once, however often the object is enabled again.
  if (!group && !reported) {
    reported = true;
    GetWorld().GetLog().Error(GetGameObject().Path() + ": CanvasGroupFade: no CanvasGroup to fade");
  }
}

void CanvasGroupFade::Update() {
  if (!group) return;
  const GameTime& time = GetWorld().GetTime();
  elapsed += ScaledTime ? time.DeltaTime() : time.UnscaledDeltaTime();
  // Handled before the division below: a zero duration jumps straight to the end value.
  if (Duration <= 0) {
    group->Alpha = To;
    return;
  }
  float progress = elapsed / Duration;
  if (PingPong) {
    // One there-and-back cycle spans 2 units of progress. With Duration 2, 3 seconds gives 1.5,
    // which folds to 0.5 on the way back, and 5 seconds gives 2.5, which wraps to 0.5 going out.
    progress = std::fmod(progress, 2.0f);
    if (progress > 1) progress = 2 - progress;
  } else if (progress > 1) {
    progress = 1;
  }
  group->Alpha = From + (To - From) * progress;
}

}  // namespace engine
