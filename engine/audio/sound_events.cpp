/*
 * Hands a posted event to the observer first, then to the back end, skipping whichever is not set.
 */
#include "engine/audio/sound_events.hpp"

namespace engine {

void SoundEvents::Post(std::string_view event, const GameObject& on) {
  if (OnPost) OnPost(std::string(event), on);
  if (backend) backend->Post(event, on);
}

}  // namespace engine
