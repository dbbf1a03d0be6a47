#pragma once

namespace engine {

class Logger;

// SDL's game-controller support for as long as it lives: controllers already plugged in and
// those plugged in later arrive as events for Input::HandleSdlEvent. Headless runs go without.
class ControllerSupport {
 public:
  explicit ControllerSupport(const Logger& log);
  ControllerSupport(const ControllerSupport&) = delete;
  ControllerSupport& operator=(const ControllerSupport&) = delete;
  ~ControllerSupport();

  bool Available() const { return available; }

 private:
  bool available = false;
};

}  // namespace engine
