#pragma once

#include "engine/core/component.hpp"

// Marks the spoon object.
class TeaSpoon : public engine::Component {};
