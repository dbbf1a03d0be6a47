/*
 * Passes balls in the ConeFollowing or IdleHappy state to Save(), with the container position
 * ConeData holds at the moment of entry. Balls in other states are left alone.
 */
#include "game/cone/saving_area.hpp"

#include "engine/physics/collider2d.hpp"
#include "game/ice_cream/ice_cream_ball.hpp"

void SavingArea::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* ball = other.GetGameObject().GetComponentInParent<IceCreamBall>();
  if (!ball || !Data) return;
  const IceCreamBallStates state = ball->State();
  if (state == IceCreamBallStates::ConeFollowing || state == IceCreamBallStates::IdleHappy) {
    ball->Save(Data->ContainerPosition);
  }
}
