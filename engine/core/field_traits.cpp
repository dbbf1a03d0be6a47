/*
 * Parses number lists, colours and references from JSON, answering false when the shape does not
 * match.
 */
#include "engine/core/field_traits.hpp"

#include <cstdio>

namespace engine {

// Needs room for maxCount floats in out. A bad element leaves the earlier ones already written, so
// callers pass a scratch array.
bool ReadNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

bool ReadColor(const Json& j, Color& out) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    int consumed = 0;
    // The %n count catches short digits: "#12345g" still converts three numbers but stops after 6
    // of 7 characters and is refused. "#ff8000" gives 255, 128, 0.
    const bool rgb =
        text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &consumed) == 3;
    const bool rgba = text.size() == 9 &&
                      std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &consumed) == 4;
    if ((!rgb && !rgba) || consumed != static_cast<int>(text.size())) return false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
  }
  float v[4] = {1, 1, 1, 1};
  if (!ReadNumbers(j, 3, 4, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadReference(const Json& j, FieldReader& reader, FieldReader::Resolver resolve) {
  if (j.is_null()) return true;
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) return false;
  std::string component;
  if (j.contains("component")) {
    if (!j["component"].is_string()) return false;
    component = j["component"].get<std::string>();
  }
  // Any key beyond these two fails the read before anything is deferred.
  for (const auto& [key, value] : j.items()) {
    if (key != "ref" && key != "component") return false;
  }
  reader.DeferReference(j["ref"].get<std::string>(), std::move(component), std::move(resolve));
  return true;
}

}  // namespace engine
