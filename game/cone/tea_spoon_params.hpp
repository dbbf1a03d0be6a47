#pragma once

#include "engine/core/field_traits.hpp"

// How hard the spoon hits.
struct TeaSpoonParams {
  float AngleX = 1;  // direction of the blow given to a zombie
  float AngleY = 1;
  float Force = 5;   // given to zombies and to the piñata
  float Torque = 0;  // spin given to a zombie
};

namespace engine {

template <>
struct FieldTraits<TeaSpoonParams> {
  static constexpr const char* Expected =
      "{\"AngleX\": n, \"AngleY\": n, \"Force\": n, \"Torque\": n}";
  static bool Read(const Json& j, TeaSpoonParams& out, FieldReader& reader);
  static Json Write(const TeaSpoonParams& value);
};

}  // namespace engine
