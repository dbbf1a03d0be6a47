#include "engine/input/input_recorder.hpp"

#include "engine/core/game_time.hpp"
#include "engine/input/input.hpp"

namespace engine {

InputRecorder::~InputRecorder() {
  if (recorded) recorded->OnPlayerAction = nullptr;
}

bool InputRecorder::Record(Input& input, const std::string& file) {
  out.open(file, std::ios::trunc);
  if (!(out << "# recorded play: FRAME VERB ARGS\n" << std::flush)) return false;
  recorded = &input;
  input.OnPlayerAction = [this](const std::string& action) { Write(action); };
  return true;
}

void InputRecorder::Write(const std::string& action) {
  // Devices speak between frames; what they say takes effect in the coming frame.
  const long frame = time.FrameCount() + 1;
  // Flushed at once, so a session that ends in a crash still replays up to it.
  out << frame << ' ' << action << '\n' << std::flush;
}

}  // namespace engine
