#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/synth_patch.hpp"
#include "engine/core/log.hpp"

namespace engine {

// Reads {"voices": [{"wave": "square", "from": 880, "to": 440, "length": 0.1, ...}]}.
// A voice with a bad field is left out with an error line that starts with `where`;
// a patch left without voices is no patch.
std::optional<SynthPatch> ReadSynthPatch(const nlohmann::json& j, const std::string& where,
                                         const Logger& log);

}  // namespace engine
