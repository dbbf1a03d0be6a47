/*
 * Turns a trigger contact into one blow, with the tag of the touched object choosing the kind. The
 * component to hit is then looked up through the object's parents, so a tagged collider without
 * one takes no damage.
 */
#include "game/cone/tea_spoon_basic.hpp"

#include "engine/physics/collider2d.hpp"
#include "game/audio/post_sound.hpp"
#include "game/destructibles/ice.hpp"
#include "game/destructibles/jar.hpp"
#include "game/minigames/pinata.hpp"
#include "game/zombies/zombie_jumper.hpp"

// Unrotated, Right().x is 1 and the result is -1; turned 180 degrees about y, it is -1 and the
// result is 1. An x of zero counts as pointing along +x.
float TeaSpoonBasic::Direction() const { return GetTransform().Right().x >= 0 ? -1.0f : 1.0f; }

void TeaSpoonBasic::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::GameObject& hit = other.GetGameObject();
  if (hit.CompareTag("Zombi")) {
    if (auto* zombie = hit.GetComponentInParent<ZombieJumper>()) {
      zombie->TakeSwingDamage(Params.AngleX, Params.AngleY, Params.Force, Direction(),
                              Params.Torque);
    }
    // The sound depends on the tag alone, so it plays even when no ZombieJumper is found.
    PostSound(*this, "Play_Character_BateHit");
  } else if (hit.CompareTag("Piñata")) {
    if (auto* pinata = hit.GetComponentInParent<Piñata>())
      pinata->TakePunch(Params.Force, Direction());
  } else if (hit.CompareTag("Ice")) {
    if (auto* ice = hit.GetComponentInParent<Ice>()) ice->TakeDamage();
  } else if (hit.CompareTag("Jar")) {
    if (auto* jar = hit.GetComponentInParent<Jar>()) jar->TakeDamage();
  }
}
