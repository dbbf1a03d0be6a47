#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace engine {

// The persistent key -> 32-bit integer store. Writes stay in memory until Save(),
// which the frame loop calls at the end of every frame that changed something.
class Preferences {
 public:
  explicit Preferences(const Logger& log) : log(log) {}

  // Reads FILE. A file that cannot be parsed is moved aside as FILE.corrupt (an
  // error line says so) and the store starts empty. A missing file is an empty store.
  // Without a file (never opened) the store lives in memory only.
  void Open(std::filesystem::path file);
  const std::filesystem::path& File() const { return file; }

  bool HasKey(std::string_view key) const;
  std::int32_t GetInt(std::string_view key) const;  // 0 when missing
  void SetInt(std::string_view key, std::int32_t value);
  void DeleteAll();

  // Writes a temporary file, flushes it to disk and renames it over the old one.
  // Does nothing when nothing changed since the last save. False (and an error line) on failure.
  bool Save();
  bool HasUnsavedChanges() const { return dirty; }

  const std::map<std::string, std::int32_t, std::less<>>& Values() const { return values; }

  // Observers for the trace.
  std::function<void(const std::string& key, std::int32_t value)> OnWrite;
  std::function<void()> OnDeleteAll;

 private:
  const Logger& log;
  std::filesystem::path file;
  std::map<std::string, std::int32_t, std::less<>> values;
  bool dirty = false;
};

}  // namespace engine
