#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/step_positions.hpp"

namespace engine {

class World;

// An orthographic view of the world, centred on its object. Screen coordinates are
// output pixels from the top left, y down.
class Camera : public Component {
 public:
  float OrthographicSize = 5;  // half the view height in world units
  Color BackgroundColor{0.56f, 0.83f, 1.0f, 1};

  static void Describe(TypeBuilder<Camera>& type);

  // The enabled camera of an active object tagged "MainCamera", else the first enabled one.
  static Camera* Main(const World& world);

  float PixelsPerUnit(Vector2 screenSize) const;
  Vector2 WorldToScreen(Vector3 world, Vector2 screenSize) const;
  Vector3 ScreenToWorld(Vector2 screen, Vector2 screenSize) const;
  // Against the output size the input knows.
  Vector2 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector2 screen) const;

  // Where the view is centred; the drawing sets it to the smoothed position each frame.
  Vector2 ViewCenter() const;
  void SetDrawnCenter(Vector2 center) {
    drawnCenter = center;
    hasDrawnCenter = true;
  }
  StepPositions& Steps() { return steps; }

 protected:
  void OnEnable() override { steps.Forget(); }
  void OnDisable() override { hasDrawnCenter = false; }

 private:
  Vector2 drawnCenter;
  bool hasDrawnCenter = false;
  StepPositions steps;
};

}  // namespace engine
