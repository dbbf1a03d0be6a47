/*
 * Declares a menu button whose panel handle and click operation are registered by name through
 * Describe.
 */
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace Main {

// Opens the configuration panel.
class BtnConfig : public engine::Component {
 public:
  // The panel that OpenConfig passes to ShowPanel.
  engine::Handle<engine::GameObject> ConfigModal;

  static void Describe(engine::TypeBuilder<BtnConfig>& type) {
    type.Field("ConfigModal", &BtnConfig::ConfigModal)
        .Operation("OpenConfig", &BtnConfig::OpenConfig);
  }

  void OpenConfig();
};

}  // namespace Main
