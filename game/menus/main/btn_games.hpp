#pragma once

#include "engine/core/component.hpp"

// Marks the games entry; no behaviour.
class BtnGames : public engine::Component {};
