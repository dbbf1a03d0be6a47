#pragma once

namespace engine {

class ComponentRegistry;

// Camera and SpriteRenderer, under those names.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
