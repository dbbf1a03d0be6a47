#pragma once

#include <fstream>
#include <string>

namespace engine {

class GameTime;
struct Input;

// Writes what a player does on the real devices as an input script, so that a play session
// can be replayed with --input.
class InputRecorder {
 public:
  explicit InputRecorder(const GameTime& time) : time(time) {}
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder();

  // Listens to the input from now on; false when the file cannot be written.
  bool Record(Input& input, const std::string& file);

 private:
  void Write(const std::string& action);

  const GameTime& time;
  Input* recorded = nullptr;
  std::ofstream out;
};

}  // namespace engine
