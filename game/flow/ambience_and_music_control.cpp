#include "game/flow/ambience_and_music_control.hpp"

#include "engine/core/game_object.hpp"

namespace Singletons {

void AmbienceAndMusicControl::Awake() {
  if (instance.Claim(*this)) GetGameObject().KeepAcrossLoads();
}

}  // namespace Singletons
