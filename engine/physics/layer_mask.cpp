/*
 * Holds a set of layers, given either as ready bits or as names that are turned into bits on the
 * first call of Bits.
 */
#include "engine/physics/layer_mask.hpp"

#include "engine/core/log.hpp"
#include "engine/core/project_settings.hpp"

namespace engine {

LayerMask LayerMask::FromBits(std::uint32_t value) {
  LayerMask mask;
  mask.bits = value;
  return mask;
}

LayerMask LayerMask::Named(std::vector<std::string> layerNames) {
  LayerMask mask;
  mask.names = std::move(layerNames);
  mask.resolved = false;
  return mask;
}

std::uint32_t LayerMask::Bits(const ProjectSettings& project, const Logger& log) const {
  if (resolved) return bits;
  // Set before the lookup and kept, so unknown names are logged once and later calls return the
  // stored bits, whichever project they pass.
  resolved = true;
  bits = 0;
  for (const std::string& name : names) {
    const int layer = project.LayerIndex(name);
    if (layer < 0) {
      log.Error("layer mask: unknown layer \"" + name + "\", left out");
      continue;
    }
    bits |= 1u << layer;
  }
  return bits;
}

bool FieldTraits<LayerMask>::Read(const Json& j, LayerMask& out, FieldReader& reader) {
  // A whole number is taken as bits: 5 selects layers 0 and 2.
  if (j.is_number_integer()) {
    std::uint32_t bits = 0;
    if (!FieldTraits<std::uint32_t>::Read(j, bits, reader)) return false;
    out = LayerMask::FromBits(bits);
    return true;
  }
  std::vector<std::string> names;
  // On failure out keeps its former value.
  if (!FieldTraits<std::vector<std::string>>::Read(j, names, reader)) return false;
  out = LayerMask::Named(std::move(names));
  return true;
}

}  // namespace engine
