#pragma once

#include "engine/core/component.hpp"

// On an input object without a level controller (test scenes): switches the controller
// source with the controller's connection. Listed first, so the switch takes effect the
// frame the controller comes or goes.
class ControllerSourceSwitch : public engine::Component {
 protected:
  void Update() override;
};
