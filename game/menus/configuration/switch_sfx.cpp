/*
 * Flips the stored sound-effect setting and passes the change on.
 */
#include "game/menus/configuration/switch_sfx.hpp"

#include "game/menus/configuration/switch_look.hpp"
#include "game/progress/store.hpp"

namespace Configuration {

void SwitchSFX::ValidateSprite() { ShowSwitch(*this, Misc::Store::IsSFXOn(), SFXOn, SFXOff); }

void SwitchSFX::ChangeSFXState() {
  // Comes before the redraw and the log line, as both read the state back from the store.
  Misc::Store::ChangeSFXState();
  ValidateSprite();
  if (OnChangeSFX.HasHandlers()) OnChangeSFX.Raise();
  LogSwitch(*this, "Cambiando SFX ", Misc::Store::IsSFXOn());
}

}  // namespace Configuration
