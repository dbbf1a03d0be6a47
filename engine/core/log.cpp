/*
 * Hands each line to the sinks in the order added.
 */
#include "engine/core/log.hpp"

namespace engine {

void Logger::Write(LogLevel level, std::string_view text) const {
  const std::string line(text);
  for (const Sink& sink : sinks) sink(level, line);
}

}  // namespace engine
