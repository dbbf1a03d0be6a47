/*
 * Passes a sound event to the world's sound, with the component's object.
 */
#include "game/audio/post_sound.hpp"

#include "engine/core/world.hpp"

void PostSound(const engine::Component& on, std::string_view event) {
  on.GetWorld().GetSound().Post(event, on.GetGameObject());
}
