#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace LevelSelection {

// Where the marker sits on a level button.
inline constexpr engine::Vector3 ConeSelectorOffset{-15, 50, 0};

// Puts the marker on a level button.
void PlaceConeSelector(engine::GameObject& marker, engine::Transform& button);

// The marker on the button of the level last started. It sits two levels below the
// object holding all level buttons, and finds its button by the ending of its name.
class ConeSelector : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace LevelSelection
