#pragma once

#include "engine/core/component.hpp"

namespace Menus::LogosMenu {

// Records that the player is on the logo screens.
class LogosSceneInfo : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Menus::LogosMenu
