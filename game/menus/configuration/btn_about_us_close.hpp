#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Configuration::AboutUs {

// Closes the About panel (its parent); the configuration panel stays open.
class BtnAboutUsClose : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnAboutUsClose>& type) {
    type.Operation("CloseAboutUs", &BtnAboutUsClose::CloseAboutUs);
  }

  void CloseAboutUs();
};

}  // namespace Configuration::AboutUs
