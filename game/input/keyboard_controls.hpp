#pragma once

#include "engine/core/component.hpp"

// Kept for levels that carry it; the keyboard source drives the cone.
class KeyboardControls : public engine::Component {};
