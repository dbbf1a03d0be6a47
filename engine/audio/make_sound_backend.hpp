#pragma once

#include <memory>

#include "engine/audio/sound_events.hpp"
#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/core/project_settings.hpp"

namespace engine {

// The bank from data/audio/bank.json played through SDL_mixer; headless, or when the device
// cannot open, the same bank with nothing heard. The sound font comes from the "audio"
// section of the project settings ("soundFont"), else the Debian General MIDI font.
std::unique_ptr<SoundBackend> MakeSoundBackend(bool headless, const DataFolder& data,
                                               const ProjectSettings& project, const Logger& log);

}  // namespace engine
