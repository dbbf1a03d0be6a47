/*
 * Hands the page address from the build settings to the platform's URL opener, together with the
 * world's log.
 */
#include "game/menus/configuration/btn_about_us_facebook.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/open_url.hpp"
#include "game/build_settings.hpp"

namespace Configuration::AboutUs {

void BtnAboutUsFacebook::OpenFacebookPage() {
  engine::OpenUrl(BuildSettings::StudioPageAddress(GetWorld()), GetWorld().GetLog());
}

}  // namespace Configuration::AboutUs
