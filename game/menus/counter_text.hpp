#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

// Writes "x N" into the text label on the component's own object and returns the label
// (null, after an error line, when there is none).
engine::Text* SetCounterText(const engine::Component& counter, int count);
