/*
 * Converts a text alignment between its JSON name and its enum value, using the position in one
 * name table for both directions.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/field_traits.hpp"
#include "engine/render/text_alignment.hpp"

namespace engine {

// Alignments are authored by name ("UpperLeft" … "LowerRight").
template <>
struct FieldTraits<TextAlignment> {
  static constexpr const char* Expected =
      "one of UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, "
      "LowerLeft, LowerCenter, LowerRight";
  // The order must match the enum's values, since an index is cast straight to TextAlignment and
  // back.
  static constexpr std::array<std::string_view, 9> Names = {
      "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};

  // The match is exact, including case; on failure `out` keeps its old value.
  static bool Read(const Json& j, TextAlignment& out, FieldReader&) {
    if (!j.is_string()) return false;
    const std::string& name = j.get_ref<const std::string&>();
    for (std::size_t i = 0; i < Names.size(); ++i) {
      if (Names[i] == name) {
        out = static_cast<TextAlignment>(i);
        return true;
      }
    }
    return false;
  }
  // `at` throws for a value beyond the table instead of reading past its end.
  static Json Write(TextAlignment value) { return Names.at(static_cast<std::size_t>(value)); }
};

}  // namespace engine
