/*
 * While the cone moves, a late update carries this object towards the cone's position plus an
 * offset, which flips when the cone's local x scale is negative. Within distanceCameraCone it
 * lands on the goal at once; beyond that it covers at most speed times the frame time.
 */
#include "game/scenery/following.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

void Following::Describe(engine::TypeBuilder<Following>& type) {
  type.Field("cone", &Following::cone)
      .Field("offset", &Following::offset)
      .Field("speed", &Following::speed)
      .Field("distanceCameraCone", &Following::distanceCameraCone);
}

void Following::LateUpdate() {
  if (!cone) return;
  const engine::Transform& target = cone->GetTransform();
  const engine::Vector3 conePosition = target.Position();
  const engine::Vector3 moved = conePosition - lastPosition;
  if (moved.Length() < 1e-5f) return;

  const float side = target.LocalScale().x >= 0 ? 1.0f : -1.0f;
  const engine::Vector3 goal = conePosition + offset * side;
  newPosition = {goal.x, goal.y, -10};
  engine::Transform& camera = GetTransform();
  const engine::Vector3 toGoal = newPosition - camera.Position();
  const float distance = toGoal.Length();
  if (distance > distanceCameraCone) {
    // Never past the goal, or a fast glide would shake around it.
    const float step = std::min(speed * GetWorld().GetTime().DeltaTime(), distance);
    // The division turns toGoal into a direction: speed 10 and a 0.02 s frame give 0.2 units.
    camera.SetPosition(camera.Position() + toGoal * (step / distance));
  } else {
    camera.SetPosition(newPosition);
  }
  lastPosition = conePosition;
}
