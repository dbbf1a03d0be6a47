#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/world.hpp"

// A settings entry that only says where it would go.
class BtnSettings : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnSettings>& type) {
    type.Operation("GoToSettings", &BtnSettings::GoToSettings);
  }

  void GoToSettings() { GetWorld().GetLog().Info("Ir a configuraciones"); }
};
