#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// The input script tests/replays/NAME.txt; nothing when it cannot be read.
inline std::optional<std::string> ReadReplay(const std::string& name) {
  std::ifstream in(std::string(CONE_RESCUE_REPLAYS_DIR) + "/" + name + ".txt", std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
