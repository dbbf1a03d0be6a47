#pragma once

#include "engine/core/component.hpp"

// Marks the on-screen attack button.
class BtnA : public engine::Component {};
