/*
 * Picks the camera to draw with and converts between world units and output pixels. Both
 * conversions share PixelsPerUnit and ViewCenter, which keeps them inverse to each other in x and
 * y; depth is dropped one way and comes back as 0.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/core/world.hpp"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("orthographicSize", &Camera::OrthographicSize)
      .Field("backgroundColor", &Camera::BackgroundColor);
}

Camera* Camera::Main(const World& world) {
  if (const GameObject* tagged = world.FindWithTag("MainCamera")) {
    if (Camera* camera = tagged->GetComponent<Camera>(); camera && camera->IsEnabled()) {
      return camera;
    }
  }
  return world.FindObjectOfType<Camera>();
}

// The full view height is twice OrthographicSize: at size 5 on a 720 pixel high output, a unit is
// 720 / 10 = 72 pixels.
float Camera::PixelsPerUnit(Vector2 screenSize) const {
  // A size of zero or less would put the world at infinity.
  return screenSize.y / (2 * std::max(OrthographicSize, 1e-3f));
}

// Before the first drawn frame, and after a disable clears the flag, the object's own position
// stands in.
Vector2 Camera::ViewCenter() const {
  return hasDrawnCenter ? drawnCenter : GetTransform().Position().XY();
}

Vector2 Camera::WorldToScreen(Vector3 world, Vector2 screenSize) const {
  const float scale = PixelsPerUnit(screenSize);
  const Vector2 offset = world.XY() - ViewCenter();
  return {screenSize.x / 2 + offset.x * scale, screenSize.y / 2 - offset.y * scale};
}

Vector3 Camera::ScreenToWorld(Vector2 screen, Vector2 screenSize) const {
  const float scale = PixelsPerUnit(screenSize);
  const Vector2 center = ViewCenter();
  return {center.x + (screen.x - screenSize.x / 2) / scale,
          center.y - (screen.y - screenSize.y / 2) / scale, 0};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
  return WorldToScreen(world, GetWorld().GetInput().ScreenSize());
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
  return ScreenToWorld(screen, GetWorld().GetInput().ScreenSize());
}

}  // namespace engine
