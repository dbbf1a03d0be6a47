/*
 * Reads a whole data file and parses it, turning a failed open or a JSON exception into an error
 * line and an empty result.
 */
#include "engine/core/json_file.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const DataFolder& data, const std::string& relative,
                                           const Logger& log) {
  // Binary mode passes the bytes on as stored, without newline translation on Windows.
  std::ifstream in(data.File(relative), std::ios::binary);
  if (!in) {
    log.Error(relative + ": cannot open " + data.File(relative).string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& error) {  // parse errors, and numbers out of range
    log.Error(relative + ": bad JSON: " + error.what());
    return std::nullopt;
  }
}

}  // namespace engine
