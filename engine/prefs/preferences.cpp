/*
 * Holds named integers in memory and keeps them in a JSON file. Open replaces the whole state from
 * disk, setters change the map and raise dirty, and Save writes only while dirty is set. The
 * helpers report trouble as optional text, where no value means success, and Open and Save turn
 * that text into log lines. A failed save leaves dirty set, so the next call tries again.
 */
#include "engine/prefs/preferences.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine {

namespace {

using Values = std::map<std::string, std::int32_t, std::less<>>;

// Unsigned numbers are tested first because the library counts them as integers too:
// 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass. Floating-point
// numbers such as 3.0 are refused.
bool FitsInt32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  }
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() &&
         number <= std::numeric_limits<std::int32_t>::max();
}

// What is wrong with TEXT as a store, or nothing when it parses into VALUES.
std::optional<std::string> Parse(const std::string& text, Values& values) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    return "cannot parse (" + std::string(error.what()) + ")";
  }
  if (!json.is_object()) return std::string("cannot parse (not a JSON object)");
  for (const auto& [key, value] : json.items()) {
    // Stops at the first bad value, with earlier keys already stored; the caller has to clear
    // them.
    if (!FitsInt32(value)) return "cannot parse (\"" + key + "\" is not a 32-bit integer)";
    values[key] = value.get<std::int32_t>();
  }
  return std::nullopt;
}

std::optional<std::string> ReadAll(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot read");
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return std::nullopt;
}

// Appends to the whole name, so prefs.json becomes prefs.json.corrupt.
std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
  file += suffix;
  return file;
}

// Writes TEXT to FILE and makes sure it reached the disk before returning.
std::optional<std::string> WriteDurably(const std::filesystem::path& file,
                                        const std::string& text) {
  std::FILE* out = std::fopen(file.string().c_str(), "wb");
  if (!out) return std::string(std::strerror(errno));
  bool written =
      std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
#if defined(__unix__) || defined(__APPLE__)
  // fflush only hands the data to the system; fsync waits for the disk. It is skipped after an
  // earlier failure, which keeps that failure's errno.
  written = written && fsync(fileno(out)) == 0;
#endif
  // Saved now because fclose may overwrite errno. An error from fclose itself counts only if all
  // before it went well.
  int error = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) return std::string(std::strerror(error));
  return std::nullopt;
}

}  // namespace

void Preferences::Open(std::filesystem::path path) {
  file = std::move(path);
  values.clear();
  dirty = false;
  std::error_code error;
  if (file.empty() || !std::filesystem::exists(file, error)) return;

  std::string text;
  std::optional<std::string> problem = ReadAll(file, text);
  if (!problem) problem = Parse(text, values);
  if (!problem) return;

  values.clear();
  // Makes the next Save write a fresh file even if no key is set in the meantime.
  dirty = true;
  const std::filesystem::path aside = WithSuffix(file, ".corrupt");
  std::filesystem::rename(file, aside, error);
  const std::string what = file.string() + ": " + *problem + "; ";
  if (error) {
    log.Error(what + "cannot keep it aside as " + aside.filename().string() + " (" +
              error.message() + "), starting empty");
  } else {
    log.Error(what + "kept aside as " + aside.filename().string());
  }
}

bool Preferences::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

std::int32_t Preferences::GetInt(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
  auto found = values.find(key);
  if (found == values.end()) {
    found = values.emplace(std::string(key), value).first;
    // Only a new key or a different value calls for a save; storing 5 over 5 does not. OnWrite is
    // called in either case.
    dirty = true;
  } else if (found->second != value) {
    found->second = value;
    dirty = true;
  }
  if (OnWrite) OnWrite(found->first, value);
}

void Preferences::DeleteAll() {
  // Tested before the clear, so emptying an already empty store causes no write; the observer is
  // still told.
  if (!values.empty()) dirty = true;
  values.clear();
  if (OnDeleteAll) OnDeleteAll();
}

bool Preferences::Save() {
  if (!dirty) return true;
  if (file.empty()) {
    // A store without a file has nowhere to write, so its changes count as saved.
    dirty = false;
    return true;
  }

  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    log.Error(file.string() + ": cannot save (cannot create " + file.parent_path().string() + ": " +
              error.message() + ")");
    return false;
  }

  // Invalid UTF-8 in a key would make the writer throw; such a key is saved with
  // replacement characters instead.
  const std::string text =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // Placed beside the real file so that the rename stays within one directory; until it succeeds,
  // the old file is untouched.
  const std::filesystem::path temporary = WithSuffix(file, ".tmp");
  std::optional<std::string> problem = WriteDurably(temporary, text);
  if (!problem) {
    std::filesystem::rename(temporary, file, error);
    if (error) problem = error.message();
  }
  if (problem) {
    // The reason is already kept as text in problem, so error can be reused and a failed removal
    // is ignored.
    std::filesystem::remove(temporary, error);
    log.Error(file.string() + ": cannot save (" + *problem + ")");
    return false;
  }
  dirty = false;
  return true;
}

}  // namespace engine
