/*
 * Looks up the cone's ball container by tag at start, unless one is already set.
 */
#include "game/cone/cone_data.hpp"

#include "engine/core/world.hpp"

void ConeData::Start() {
  if (IceCreamContainer) return;
  if (engine::GameObject* found = GetWorld().FindWithTag("IceCreamContainer")) {
    IceCreamContainer = found->GetComponent<::IceCreamContainer>();
  }
}
