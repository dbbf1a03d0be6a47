#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.hpp"

// Shows a switch's on or off art on the image of the switch's own object.
void ShowSwitch(const engine::Component& toggle, bool on, const std::string& onArt,
                const std::string& offArt);

// The log line of a toggle: `label` followed by True or False.
void LogSwitch(const engine::Component& toggle, std::string_view label, bool on);
