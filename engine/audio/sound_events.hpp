#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Plays what a named event stands for. The headless back end plays nothing.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void Post(std::string_view event, const GameObject& on) = 0;
};

// The game posts named sound events on objects; the back end decides what they sound like.
class SoundEvents {
 public:
  void Post(std::string_view event, const GameObject& on);
  void SetBackend(std::unique_ptr<SoundBackend> backend) { this->backend = std::move(backend); }

  // Observer for the trace and for tests: every posted event.
  std::function<void(const std::string& event, const GameObject& on)> OnPost;

 private:
  std::unique_ptr<SoundBackend> backend;
};

}  // namespace engine
