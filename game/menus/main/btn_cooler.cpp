/*
 * Makes the button pressable according to the stored demo flag, and leads a press through the
 * transition to the level selection.
 */
#include "game/menus/main/btn_cooler.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/flow/scene_names.hpp"
#include "game/progress/store.hpp"

namespace Main {

void BtnCooler::Start() {
  FadeCaller::Start();
  CanIBePushed();
}

void BtnCooler::CanIBePushed() {
  // Runs only from Start, so a later change of the flag does not reach the button.
  if (auto* own = GetComponent<engine::Button>()) {
    own->Interactable = Misc::Store::IsDemoAlreadyBeenPlayed();
  }
}

void BtnCooler::OpenVanillaWorld() {
  PostSound(*this, "Play_Click");
  EndTransition();
}

void BtnCooler::OnCovered() { LeaveTo(Misc::Constants::SceneNames::VAINILLA_WORLD_MENU); }

}  // namespace Main
