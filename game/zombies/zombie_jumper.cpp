#include "game/zombies/zombie_jumper.hpp"

// The blow's reaction comes with the zombies; until then a blow is noted and costs a life.
void ZombieJumper::TakeSwingDamage(float angleX, float angleY, float force, float direction,
                                   float torque) {
  LastBlow = {angleX, angleY, force, direction, torque};
  if (Lives > 0) --Lives;
}
