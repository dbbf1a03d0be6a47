#pragma once

#include "engine/core/component.hpp"

// Starts the menu ambience and music on entering the level selection.
class CLevelSelection : public engine::Component {
 protected:
  void Start() override;
};
