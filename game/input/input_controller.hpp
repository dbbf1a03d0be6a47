#pragma once

#include "engine/core/component.hpp"

// The common base of the input sources, so the level can gather them as one list.
class InputController : public engine::Component {
 protected:
  InputController() = default;
};
