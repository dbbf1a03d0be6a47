#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The lines of a trace file, optionally only those of one type.
inline std::vector<nlohmann::json> ReadTrace(const std::string& file,
                                             const std::string& type = "") {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json entry = nlohmann::json::parse(line);
    if (type.empty() || entry["type"] == type) lines.push_back(std::move(entry));
  }
  return lines;
}
