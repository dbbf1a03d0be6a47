#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/field_traits.hpp"

namespace engine {

class Logger;
struct ProjectSettings;

// The layers a query sees: authored as a list of layer names or as a whole number of bits.
class LayerMask {
 public:
  LayerMask() = default;  // no layer
  static LayerMask FromBits(std::uint32_t bits);
  static LayerMask Everything() { return FromBits(0xffffu); }
  static LayerMask Named(std::vector<std::string> names);

  // Names are looked up once; an unknown one gives an error line and is left out.
  std::uint32_t Bits(const ProjectSettings& project, const Logger& log) const;
  const std::vector<std::string>& Names() const { return names; }

 private:
  std::vector<std::string> names;
  mutable std::uint32_t bits = 0;
  mutable bool resolved = true;
};

template <>
struct FieldTraits<LayerMask> {
  static constexpr const char* Expected = "an array of layer names or a whole number";
  static bool Read(const Json& j, LayerMask& out, FieldReader& reader);
  static Json Write(const LayerMask& value) { return value.Names(); }
};

}  // namespace engine
