#pragma once

#include <string>
#include <vector>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/input/touch.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/camera.hpp"
#include "game/input/input_controller.hpp"

namespace engine {
class GameObject;
}

// Fingers on the on-screen button objects into the control-state table, keyed by the objects'
// names. Only fingers 0 and 1 are remembered, so only they release what they pressed.
class InputTouchController : public InputController {
 public:
  engine::Handle<engine::Camera> Camera;  // empty: the main camera
  engine::LayerMask UILayerMask;          // the layers of the button colliders
  std::vector<engine::Handle<engine::GameObject>> ObjectsForControl;
  std::string NameObjectTouch1;  // the button last found under finger 0
  std::string NameObjectTouch2;  // and under finger 1

  static void Describe(engine::TypeBuilder<InputTouchController>& type) {
    type.Field("Camera", &InputTouchController::Camera)
        .Field("UILayerMask", &InputTouchController::UILayerMask)
        .Field("ObjectsForControl", &InputTouchController::ObjectsForControl)
        .Operation("StopActionButtons", &InputTouchController::StopActionButtons);
  }

  // Releases the button remembered for finger 0 or 1; other fingers change nothing.
  void StopActionButtons(int finger);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Press(const engine::Touch& touch, const std::string& name);
  void ReportOnce(const std::string& problem);

  bool reported = false;
};
