#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

// Activates a panel authored on `opener`; a missing panel gives an error line naming the field.
void ShowPanel(const engine::Component& opener, const engine::Handle<engine::GameObject>& panel,
               std::string_view field);
