/*
 * Gathers overlays on one world object, which is made when the first is added and destroyed when
 * the last is removed.
 */
#include "engine/ads/object_overlay_screen.hpp"

#include "engine/ads/overlay_layer.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_system.hpp"

namespace engine {

bool ObjectOverlayScreen::Add(ScreenDrawable& drawable) {
  if (!world.FindSystem<RenderSystem>()) return false;
  if (!holder) {
    GameObject& object = world.CreateObject("Overlays");
    object.KeepAcrossLoads();
    object.AddComponent<OverlayLayer>();
    holder = &object;
  }
  holder->GetComponent<OverlayLayer>()->Add(drawable);
  return true;
}

void ObjectOverlayScreen::Remove(ScreenDrawable& drawable) {
  if (!holder) return;
  OverlayLayer& layer = *holder->GetComponent<OverlayLayer>();
  layer.Remove(drawable);
  if (layer.IsEmpty()) {
    holder->Destroy();
    // Clearing the handle makes the next Add build a new holder instead of using the one just
    // destroyed.
    holder = {};
  }
}

}  // namespace engine
