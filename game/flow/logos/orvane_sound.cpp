/*
 * Works out a due time at start and posts the sound on the first frame that reaches it; makeSound
 * then turns false, so later frames stay silent.
 */
#include "game/flow/logos/orvane_sound.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"

void OrvaneSound::Start() {
  timeBeforeMakeSoundTmp = GetWorld().GetTime().Time() + TimeBeforeMakeSound;
}

void OrvaneSound::Update() {
  if (!makeSound || !GetWorld().GetTime().Reached(timeBeforeMakeSoundTmp)) return;
  PostSound(*this, "Play_logo_OrvaneStudio");
  makeSound = false;
}
