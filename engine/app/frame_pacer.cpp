#include "engine/app/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace engine {
namespace {

// A rate from a display that reports none, or nonsense, is taken as the common one.
constexpr double FallbackRate = 60;
// With vsync the cap sits a little above the display rate so that it never fights it.
constexpr double VsyncHeadroom = 0.9;

}  // namespace

FramePacer::FramePacer(double refreshRate, bool vsync) {
  const double rate = refreshRate >= 20 && refreshRate <= 500 ? refreshRate : FallbackRate;
  period = (vsync ? VsyncHeadroom : 1.0) / rate;
}

double FramePacer::TimeToWait(double elapsed, double period) {
  return std::clamp(period - elapsed, 0.0, period);
}

double FramePacer::NextFrame() {
  if (!started) {
    started = true;
    frameStart = Clock::now();
    return period;
  }
  const double worked = std::chrono::duration<double>(Clock::now() - frameStart).count();
  if (const double wait = TimeToWait(worked, period); wait > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  const Clock::time_point now = Clock::now();
  const double frameTime = std::chrono::duration<double>(now - frameStart).count();
  frameStart = now;
  return frameTime;
}

}  // namespace engine
