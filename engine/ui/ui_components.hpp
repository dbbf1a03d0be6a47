#pragma once

#include "engine/core/component_registry.hpp"

namespace engine {

// Canvas, RectTransform, Text, Image, Button, CanvasGroup and CanvasGroupFade, by those names.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
