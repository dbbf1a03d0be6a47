#include "game/minigames/pinata.hpp"

// The piñata's lives and explosion come with the minigame; a punch is announced already.
void Piñata::TakePunch(float, float) { OnPunch.Raise(); }
