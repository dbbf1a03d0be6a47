#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace Main {

// Opens the deposit panel with the best rescue of every level.
class BtnDeposito : public engine::Component {
 public:
  engine::Handle<engine::GameObject> DepositModal;

  static void Describe(engine::TypeBuilder<BtnDeposito>& type) {
    type.Field("DepositModal", &BtnDeposito::DepositModal)
        .Operation("OpenDepositModal", &BtnDeposito::OpenDepositModal);
  }

  void OpenDepositModal();
};

}  // namespace Main
