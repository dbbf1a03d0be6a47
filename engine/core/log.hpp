#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// Plain and error lines. Where they end up (console, trace, a test) is up to the sinks.
class Logger {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  void Info(std::string_view text) const { Write(LogLevel::Info, text); }
  void Error(std::string_view text) const { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text) const;

  void AddSink(Sink sink) { sinks.push_back(std::move(sink)); }

 private:
  std::vector<Sink> sinks;
};

}  // namespace engine
