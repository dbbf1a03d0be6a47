#pragma once

#include "engine/math/vector3.hpp"

namespace engine {

// Where a drawn thing was at the last two physics steps, so that it can be drawn between
// them at any display rate.
class StepPositions {
 public:
  void Record(Vector3 position);
  void Forget() { steps = 0; }

  // The position to draw `alpha` (0..1) of the way from the older step to the newer.
  // Something moved since the last step, a teleport, or one seen for the first time is
  // drawn where it is now.
  Vector3 DrawnAt(Vector3 now, float alpha, float teleportDistance) const;

 private:
  Vector3 previous;
  Vector3 last;
  int steps = 0;  // how many of the two are known
};

}  // namespace engine
