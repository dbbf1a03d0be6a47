/*
 * Drives a ball's state through the IceCreamBallData found among its children. Start fetches that
 * data, and the requests made before then, or without it, are ignored.
 */
#include "game/ice_cream/ice_cream_ball.hpp"

#include "game/ice_cream/ice_cream_container.hpp"

void IceCreamBall::Start() {
  Data = GetGameObject().GetComponentInChildren<IceCreamBallData>(true);
  // Replaces whatever state the level data authored.
  if (Data) Data->State = IceCreamBallStates::IdleSad;
}

void IceCreamBall::OnDestroy() {
  // Handlers get a pointer to an object that is being destroyed, so they must not keep it.
  if (OnSave.HasHandlers()) OnSave.Raise(&GetGameObject());
}

IceCreamBallStates IceCreamBall::State() const {
  return Data ? Data->State : IceCreamBallStates::IdleSad;
}

void IceCreamBall::PickUp(engine::Transform& container) {
  if (!Data) return;
  // A ball already in PickUp or Saving, for instance, keeps its state and its container.
  if (Data->State != IceCreamBallStates::IdleSad && Data->State != IceCreamBallStates::Death)
    return;
  Data->State = IceCreamBallStates::PickUp;
  Data->IceCreamContainer = &container.GetGameObject();
  Data->InstanceIceCreamContainer = container.GetGameObject().GetComponent<IceCreamContainer>();
}

void IceCreamBall::Save(engine::Vector3 containerPosition) {
  if (!Data) return;
  Data->ContainerPosition = containerPosition;
  Data->State = IceCreamBallStates::Saving;
}

void IceCreamBall::Die() {
  if (Data) Data->State = IceCreamBallStates::Death;
}
