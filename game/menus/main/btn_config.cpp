/*
 * Shows the panel held in ConfigModal, then plays the click.
 */
#include "game/menus/main/btn_config.hpp"

#include "game/audio/post_sound.hpp"
#include "game/menus/show_panel.hpp"

namespace Main {

void BtnConfig::OpenConfig() {
  ShowPanel(*this, ConfigModal, "ConfigModal");
  PostSound(*this, "Play_Click");
}

}  // namespace Main
