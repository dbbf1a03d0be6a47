/*
 * Converts the spoon's hit settings to and from a JSON object with one number for each member.
 */
#include "game/cone/tea_spoon_params.hpp"

namespace engine {

bool FieldTraits<TeaSpoonParams>::Read(const Json& j, TeaSpoonParams& out, FieldReader& reader) {
  if (!j.is_object()) return false;
  // Members are read into a copy, so a failure leaves `out` untouched: with a good Force and a
  // malformed Torque, neither is taken over.
  TeaSpoonParams read = out;
  const std::pair<const char*, float*> members[] = {{"AngleX", &read.AngleX},
                                                    {"AngleY", &read.AngleY},
                                                    {"Force", &read.Force},
                                                    {"Torque", &read.Torque}};
  for (const auto& [name, value] : members) {
    const auto found = j.find(name);
    // A missing key is no error and keeps the value `out` came in with; {"Force": 8} changes Force
    // alone.
    if (found != j.end() && !FieldTraits<float>::Read(*found, *value, reader)) return false;
  }
  out = read;
  return true;
}

Json FieldTraits<TeaSpoonParams>::Write(const TeaSpoonParams& value) {
  return {{"AngleX", value.AngleX},
          {"AngleY", value.AngleY},
          {"Force", value.Force},
          {"Torque", value.Torque}};
}

}  // namespace engine
