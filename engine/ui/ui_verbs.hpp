#pragma once

#include "engine/input/script_verbs.hpp"

namespace engine {

// "click NAME": a tap at the centre of the first active UI object of that name, through the
// same pointer path as a finger, so a button that cannot react does not.
void AddUiVerbs(ScriptVerbs& verbs);

}  // namespace engine
