#pragma once

#include "engine/core/component.hpp"

namespace Main {

// Starts the menu ambience and music on entering the main menu.
class AMain : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Main
