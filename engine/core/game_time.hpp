#pragma once

namespace engine {

// Frame time is real frame time x time scale, capped; during a physics step DeltaTime()
// is the fixed step.
class GameTime {
 public:
  static constexpr float DefaultFixedStep = 0.02f;
  static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

  float DeltaTime() const { return static_cast<float>(inPhysicsStep ? fixedStep : deltaTime); }
  float UnscaledDeltaTime() const { return unscaledDeltaTime; }
  float FixedDeltaTime() const { return fixedStep; }
  void SetFixedDeltaTime(float seconds) { fixedStep = seconds > 0 ? seconds : DefaultFixedStep; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }

  double Time() const { return time; }  // game time since start
  // Whether game time has come to `moment`; frame times that add up to it count, whatever
  // the rounding of their sum.
  bool Reached(double moment) const { return time + 1e-9 >= moment; }
  double RealTime() const { return realTime; }  // ignores the time scale
  long FrameCount() const { return frameCount; }
  bool InPhysicsStep() const { return inPhysicsStep; }
  // How far the frame is between the last physics step and the next one (0..1), for
  // drawing moving things smoothly.
  float PhysicsInterpolation() const {
    return static_cast<float>(accumulator / static_cast<double>(fixedStep));
  }

  // Called by the frame loop.
  void BeginFrame(double realFrameTime);
  bool TakePhysicsStep();
  void EndPhysicsSteps() { inPhysicsStep = false; }

 private:
  double deltaTime = 0;  // double so that game time adds up without drift
  float unscaledDeltaTime = 0;
  float fixedStep = DefaultFixedStep;
  float timeScale = 1;
  double time = 0;
  double realTime = 0;
  double accumulator = 0;
  long frameCount = -1;
  bool inPhysicsStep = false;
};

}  // namespace engine
