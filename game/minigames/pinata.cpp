#include "game/minigames/pinata.hpp"

// The piñata's lives and explosion come with the minigame; a punch is announced already.
void Piñata::TakePunch(float force, float direction) {
  LastPunchForce = force;
  LastPunchDirection = direction;
  OnPunch.Raise();
}
