/*
 * Writes the summed best counts once at start and keeps the text handle that SetCounterText
 * returns.
 */
#include "game/menus/main/text_ice_cream_count.hpp"

#include "game/menus/counter_text.hpp"
#include "game/progress/store.hpp"

namespace Main {

void TextIceCreamCount::Start() {
  txtIceCreamballCount = SetCounterText(*this, Misc::Store::CountAllVanillaIceCreams());
}

}  // namespace Main
