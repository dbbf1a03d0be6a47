#include "engine/core/game_time.hpp"

#include <algorithm>

namespace engine {

void GameTime::BeginFrame(double realFrameTime) {
  ++frameCount;
  realTime += realFrameTime;
  unscaledDeltaTime = static_cast<float>(realFrameTime);
  deltaTime = std::min(realFrameTime * timeScale, static_cast<double>(MaximumDeltaTime));
  time += deltaTime;
  accumulator += deltaTime;
}

bool GameTime::TakePhysicsStep() {
  // A little slack so that frame times that add up to a step are not lost to rounding.
  constexpr double slack = 1e-7;
  if (accumulator + slack < fixedStep) {
    inPhysicsStep = false;
    return false;
  }
  accumulator = std::max(0.0, accumulator - fixedStep);
  inPhysicsStep = true;
  return true;
}

}  // namespace engine
