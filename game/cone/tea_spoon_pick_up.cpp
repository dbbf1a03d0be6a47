/*
 * Hands a touched ball to the cone's container in two steps: the ball is picked up towards the
 * container's transform, then the container refreshes its count. The container is found by tag at
 * start if the field is empty.
 */
#include "game/cone/tea_spoon_pick_up.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"
#include "game/ice_cream/ice_cream_container.hpp"

void TeaSpoonPickUp::Start() {
  if (!ConeIceCreamContainer) ConeIceCreamContainer = GetWorld().FindWithTag("IceCreamContainer");
}

// Stay calls repeat while the overlap lasts, so PickUp() and RefreshIceCreamCount() run again and
// again for the same ball.
void TeaSpoonPickUp::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& hit = other.GetGameObject();
  if (!hit.CompareTag("IceCreamBall") || !ConeIceCreamContainer) return;
  if (auto* ball = hit.GetComponentInParent<IceCreamBall>()) {
    ball->PickUp(ConeIceCreamContainer->GetTransform());
  }
  auto* container = ConeIceCreamContainer->GetComponent<IceCreamContainer>();
  // The count gets the object that carries the rigidbody, or the collider's own object when there
  // is no body.
  const engine::Rigidbody2D* body = engine::Rigidbody2D::Nearest(hit.GetTransform());
  if (container) container->RefreshIceCreamCount(body ? body->GetGameObject() : hit);
}
