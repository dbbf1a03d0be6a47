#pragma once

#include "engine/core/component.hpp"

// A menu screen starts the menu ambience, then the menu music (both keep playing across
// the menus until stopped).
void StartMenuMusic(const engine::Component& menu);
