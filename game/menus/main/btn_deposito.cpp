/*
 * Shows the panel held in DepositModal, then plays the click.
 */
#include "game/menus/main/btn_deposito.hpp"

#include "game/audio/post_sound.hpp"
#include "game/menus/show_panel.hpp"

namespace Main {

void BtnDeposito::OpenDepositModal() {
  ShowPanel(*this, DepositModal, "DepositModal");
  PostSound(*this, "Play_Click");
}

}  // namespace Main
