#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace engine {

class CanvasGroup;

// Moves its object's canvas group's alpha from one value to another over a duration, and
// back again when it ping-pongs. Runs on real time unless told otherwise, so a fade goes on
// while the game is paused.
class CanvasGroupFade : public Component {
 public:
  float From = 0;
  float To = 1;
  float Duration = 1;  // seconds
  bool PingPong = false;
  bool ScaledTime = false;

  static void Describe(TypeBuilder<CanvasGroupFade>& type);

  // Starts again from `From`.
  void Restart() { elapsed = 0; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  CanvasGroup* group = nullptr;
  float elapsed = 0;
  bool reported = false;
};

}  // namespace engine
