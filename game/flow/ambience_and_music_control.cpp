/*
 * Claims the single instance at Awake() and posts sounds on it for callers that hold no reference
 * to it.
 */
#include "game/flow/ambience_and_music_control.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"

namespace Singletons {

void AmbienceAndMusicControl::Awake() {
  // Only the object that wins the slot is kept across loads; one that fails to claim it stays an
  // ordinary object of its scene.
  if (instance.Claim(*this)) GetGameObject().KeepAcrossLoads();
}

void AmbienceAndMusicControl::Post(const engine::Component& caller, std::string_view event) {
  if (AmbienceAndMusicControl* music = Instance()) {
    PostSound(*music, event);
  } else {
    caller.GetWorld().GetLog().Error("AmbienceAndMusicControl not set. Can't post " +
                                     std::string(event));
  }
}

}  // namespace Singletons
