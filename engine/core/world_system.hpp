#pragma once

namespace engine {

// An engine part that takes its turn in the frame (physics, animation, drawing state).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void PhysicsStep() {}    // after every component's FixedUpdate
  virtual void Animate() {}        // after the real-time waits
  virtual void SceneUnloaded() {}  // after the old scene's objects are gone
};

}  // namespace engine
