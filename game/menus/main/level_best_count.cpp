/*
 * Rewrites its Text from the store on every enable, so a count saved since the last opening shows
 * up. For Level 3 with a best of 7 the line reads "Nivel 3:  x 7".
 */
#include "game/menus/main/level_best_count.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/store.hpp"

namespace Main {

void LevelBestCount::OnEnable() {
  auto* label = GetComponent<engine::Text>();
  if (!label) {
    GetWorld().GetLog().Error(GetGameObject().Path() +
                              ": LevelBestCount needs a Text on its object");
    return;
  }
  label->Value = "Nivel " + std::to_string(Level) + ":  x " +
                 std::to_string(Misc::Store::BestIceCreamBalls(Level));
}

}  // namespace Main
