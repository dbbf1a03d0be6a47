#pragma once

#include <chrono>

namespace engine {

// Holds the loop to the display's refresh rate where vsync does not (vsync off, a virtual
// display), so that the game never spins a core. Where vsync holds, presenting already
// waits and the pacer's shorter period never sleeps.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  FramePacer(double refreshRate, bool vsync);

  // Sleeps out the rest of the period since the last frame began and returns the real time
  // between the two frame starts (one period for the first frame).
  double NextFrame();

  double Period() const { return period; }
  // The slice of `period` still to wait after `elapsed` seconds of work.
  static double TimeToWait(double elapsed, double period);

 private:
  double period;
  Clock::time_point frameStart;
  bool started = false;
};

}  // namespace engine
