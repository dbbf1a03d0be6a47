/*
 * Hides the grandparent object and plays the back click.
 */
#include "game/menus/configuration/btn_close.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/post_sound.hpp"

namespace Configuration {

void BtnClose::Close() {
  engine::Transform* parent = GetTransform().Parent();
  // Without a parent or grandparent nothing is hidden, yet the click still plays.
  if (engine::Transform* panel = parent ? parent->Parent() : nullptr) {
    panel->GetGameObject().SetActive(false);
  }
  PostSound(*this, "Play_Click_Back");
}

}  // namespace Configuration
