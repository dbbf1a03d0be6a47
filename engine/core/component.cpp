/*
 * Reaches the transform, the world and the object's active state through the owner, which must be
 * set before these are called.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

World& Component::GetWorld() const { return owner->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
  // Setting the same value again does not make the world refresh.
  if (enabled == value) return;
  enabled = value;
  GetWorld().RefreshEnabled(*this);
}

}  // namespace engine
