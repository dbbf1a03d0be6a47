#pragma once

#include <vector>

#include "engine/math/vector2.hpp"

namespace engine {

class Button;

struct FocusCandidate {
  Button* button = nullptr;
  Vector2 centre;  // output pixels
};

// The candidate nearest `from` in `direction` (a unit step in output pixels, y down),
// favouring those in line with it over those off to the side; null when none lies that way.
Button* NextFocus(const std::vector<FocusCandidate>& candidates, Vector2 from, Vector2 direction);

}  // namespace engine
