#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

// A scripted player: one action per line, "FRAME VERB ARGS", '#' starts a comment.
struct ScriptAction {
  long frame = 0;
  std::string verb;
  std::vector<std::string> arguments;
  int line = 0;
};

class InputScript {
 public:
  // Lines that cannot be read give an error line naming the file and line, and are skipped.
  static InputScript Parse(const std::string& text, const std::string& fileName, const Logger& log);
  static InputScript Load(const std::string& file, const Logger& log);

  // Actions of this frame, in file order; frames must be asked for in increasing order.
  std::vector<ScriptAction> TakeFrame(long frame);
  const std::vector<ScriptAction>& Actions() const { return actions; }

 private:
  std::vector<ScriptAction> actions;  // sorted by frame, file order within a frame
  std::size_t next = 0;
};

}  // namespace engine
