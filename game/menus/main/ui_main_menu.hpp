#pragma once

#include "engine/core/component.hpp"

// Marks the main menu's canvas; no behaviour.
class UIMainMenu : public engine::Component {};
