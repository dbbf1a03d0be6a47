#pragma once

#include <string>

#include "engine/core/field_traits.hpp"

namespace engine {

class World;

// One thing a click does: an operation of a named component on a named object, looked up
// when the click happens (so it reaches objects kept across scene loads).
// Authored as {"object": "Name", "component": "Type", "operation": "Op", "argument": 2}.
struct ButtonCall {
  std::string Object;
  std::string Component;
  std::string Operation;
  Json Argument;  // null when the operation takes none

  // False, after an error line that starts with `where`, when the call cannot be made.
  bool Run(World& world, const std::string& where) const;
};

template <>
struct FieldTraits<ButtonCall> {
  static constexpr const char* Expected =
      "{\"object\": name, \"component\": type, \"operation\": name, \"argument\": value}";
  static bool Read(const Json& j, ButtonCall& out, FieldReader& reader);
  static Json Write(const ButtonCall& call);
};

}  // namespace engine
