/*
 * Registers the component types Camera and SpriteRenderer in the given registry, each under its
 * own string name.
 */
#include "engine/render/render_components.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine
