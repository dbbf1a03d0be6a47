/*
 * Hands its panel handle and the panel's name to ShowPanel, then posts the jingle.
 */
#include "game/menus/configuration/btn_orvane.hpp"

#include "game/audio/post_sound.hpp"
#include "game/menus/show_panel.hpp"

namespace Configuration {

void BtnOrvane::ShowPanelAboutUs() {
  ShowPanel(*this, PanelAboutUs, "PanelAboutUs");
  PostSound(*this, "Play_logo_OrvaneStudio");
}

}  // namespace Configuration
