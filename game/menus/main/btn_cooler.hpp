#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "game/flow/fade_caller.hpp"

namespace Main {

// Opens the level selection; it can be pressed once the demo has been won.
class BtnCooler : public FadeCaller {
 public:
  engine::Handle<engine::Button> button;  // authored, not used: the button is looked up
  const std::string ID_CALLER = "btnCoolerMainMenu";

  static void Describe(engine::TypeBuilder<BtnCooler>& type) {
    type.Field("button", &BtnCooler::button)
        .Operation("OpenVanillaWorld", &BtnCooler::OpenVanillaWorld);
  }

  void OpenVanillaWorld();

 protected:
  void Start() override;
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;

 private:
  void CanIBePushed();
};

}  // namespace Main
