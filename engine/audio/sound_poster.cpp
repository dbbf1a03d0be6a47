/*
 * Posts the authored event, with the component's own object, through the world.
 */
#include "engine/audio/sound_poster.hpp"

#include "engine/core/world.hpp"

namespace engine {

void SoundPoster::Post() { GetWorld().GetSound().Post(Event, GetGameObject()); }

}  // namespace engine
