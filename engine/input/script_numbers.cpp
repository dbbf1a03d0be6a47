/*
 * Converts between floats and the number words of input scripts, refusing text that is not wholly
 * a finite number.
 */
#include "engine/input/script_numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

std::optional<float> ParseScriptNumber(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatScriptNumber(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  // A finite value has two decimals here, so stripping zeros stops at the point at the latest:
  // "12.50" becomes "12.5" and "640.00" becomes "640".
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

}  // namespace engine
