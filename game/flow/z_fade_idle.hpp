#pragma once

#include "engine/animation/state_behaviour.hpp"

// Marks the fade's resting state; it does nothing.
class ZFadeIdle : public engine::StateBehaviour {};
