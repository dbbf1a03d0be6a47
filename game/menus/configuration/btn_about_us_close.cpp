/*
 * Plays the back click and hides the parent object; without a parent only the sound is played.
 */
#include "game/menus/configuration/btn_about_us_close.hpp"

#include "engine/core/game_object.hpp"
#include "game/audio/post_sound.hpp"

namespace Configuration::AboutUs {

void BtnAboutUsClose::CloseAboutUs() {
  PostSound(*this, "Play_Click_Back");
  if (engine::Transform* panel = GetTransform().Parent()) panel->GetGameObject().SetActive(false);
}

}  // namespace Configuration::AboutUs
