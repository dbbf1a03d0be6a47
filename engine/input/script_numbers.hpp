#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Numbers as input scripts write them: "640", "-0.5", "12.25".
std::optional<float> ParseScriptNumber(std::string_view text);
// Two decimals at most, trailing zeros dropped.
std::string FormatScriptNumber(float value);

}  // namespace engine
