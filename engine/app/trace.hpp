#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameTime;

// One JSON object per line, each stamped with the frame and the game time.
class Trace {
 public:
  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // "-" is standard output. False when the file cannot be written.
  bool Open(const std::string& file, const GameTime& clock);
  bool IsOpen() const { return out != nullptr; }

  // `fields` must start with "type"; frame and time go in front.
  void Write(const nlohmann::ordered_json& fields);

 private:
  std::FILE* out = nullptr;
  bool ownsFile = false;
  const GameTime* clock = nullptr;
};

}  // namespace engine
