#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Reads one data file as JSON; on failure an error line names the file and why.
std::optional<nlohmann::json> ReadJsonFile(const DataFolder& data, const std::string& relative,
                                           const Logger& log);

}  // namespace engine
