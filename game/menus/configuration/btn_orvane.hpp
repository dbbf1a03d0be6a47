#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace Configuration {

// The studio's logo: opens the About panel with the studio's jingle.
class BtnOrvane : public engine::Component {
 public:
  engine::Handle<engine::GameObject> PanelAboutUs;

  static void Describe(engine::TypeBuilder<BtnOrvane>& type) {
    type.Field("PanelAboutUs", &BtnOrvane::PanelAboutUs)
        .Operation("ShowPanelAboutUs", &BtnOrvane::ShowPanelAboutUs);
  }

  void ShowPanelAboutUs();
};

}  // namespace Configuration
