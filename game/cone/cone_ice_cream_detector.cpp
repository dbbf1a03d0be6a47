/*
 * Keeps the shared flag in ConeData up to date while a ball overlaps the trigger; with several
 * balls inside, the last one handled decides its value.
 */
#include "game/cone/cone_ice_cream_detector.hpp"

#include "engine/physics/collider2d.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"

void ConeIceCreamDetector::OnTriggerStay2D(engine::Collider2D& other) {
  const auto* ball = other.GetGameObject().GetComponentInParent<IceCreamBall>();
  if (!ball || !Data) return;
  const IceCreamBallStates state = ball->State();
  Data->SetIceCreamDetected(state == IceCreamBallStates::IdleSad ||
                            state == IceCreamBallStates::Death);
}

// Any collider that leaves clears the flag, ball or not; a sad or dead ball still inside sets it
// again on its next stay call.
void ConeIceCreamDetector::OnTriggerExit2D(engine::Collider2D&) {
  if (Data) Data->SetIceCreamDetected(false);
}
