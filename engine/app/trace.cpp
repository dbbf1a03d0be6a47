/*
 * Writes trace lines as JSON to a file or standard output: Open picks the target and the clock,
 * and Write stamps each line from that clock, or does nothing while no target is open.
 */
#include "engine/app/trace.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_time.hpp"

namespace engine {

Trace::~Trace() {
  if (ownsFile) std::fclose(out);
}

bool Trace::Open(const std::string& file, const GameTime& gameClock) {
  // Only the address is kept, so the clock must outlive the last Write.
  clock = &gameClock;
  if (file == "-") {
    out = stdout;
    return true;
  }
  out = std::fopen(file.c_str(), "w");
  ownsFile = out != nullptr;
  return out != nullptr;
}

void Trace::Write(const nlohmann::ordered_json& fields) {
  if (!out) return;
  nlohmann::ordered_json line;
  line["frame"] = std::max(0L, clock->FrameCount());  // lines before the first frame count as 0
  // Microseconds are plenty and keep lines short.
  line["time"] = std::round(clock->Time() * 1e6) / 1e6;
  // A field called "frame" or "time" would overwrite the stamp.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // Invalid UTF-8 becomes a replacement character instead of an exception.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fputs(text.c_str(), out);
  std::fputc('\n', out);
  // Flushing each line keeps the trace complete up to a crash.
  std::fflush(out);
}

}  // namespace engine
