#pragma once

// The life of a rescued ball; the numbers are what level data authors.
enum class IceCreamBallStates {
  IdleSad = 0,  // waiting to be rescued
  PickUp = 1,
  ConeFollowing = 2,
  IdleHappy = 3,  // resting close to the cone's container
  Jumping = 4,
  JumpingDirection = 5,
  Saving = 6,
  Saved = 7,
  Death = 8,  // lost; can be picked up again
};
