#include "game/zombies/zombie_jumper.hpp"

// The blow's reaction comes with the zombies; until then a blow costs a life and nothing more.
void ZombieJumper::TakeSwingDamage(float, float, float, float, float) {
  if (Lives > 0) --Lives;
}
