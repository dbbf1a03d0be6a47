#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Configuration::AboutUs {

// Opens the studio's page (a setting of the build) in the browser.
class BtnAboutUsFacebook : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnAboutUsFacebook>& type) {
    type.Operation("OpenFacebookPage", &BtnAboutUsFacebook::OpenFacebookPage);
  }

  void OpenFacebookPage();
};

}  // namespace Configuration::AboutUs
