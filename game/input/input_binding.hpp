#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/input/keyboard.hpp"
#include "engine/input/pad_controls.hpp"

// Bindings are authored as names; an unknown one gives an error line naming the field and
// leaves that button unbound.
engine::KeyCode BindKey(const engine::Component& source, std::string_view field,
                        const std::string& name);
std::optional<engine::PadButton> BindPadButton(const engine::Component& source,
                                               std::string_view field, const std::string& name);
