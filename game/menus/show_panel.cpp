/*
 * Activates a panel if its handle still resolves; otherwise the error line gives the opener's
 * path, its type and the field, enough to find the unset reference in the scene.
 */
#include "game/menus/show_panel.hpp"

#include "engine/core/world.hpp"

void ShowPanel(const engine::Component& opener, const engine::Handle<engine::GameObject>& panel,
               std::string_view field) {
  if (engine::GameObject* shown = panel.Get()) {
    shown->SetActive(true);
  } else {
    opener.GetWorld().GetLog().Error(opener.GetGameObject().Path() + ": " + opener.TypeName() +
                                     "." + std::string(field) + " not set");
  }
}
