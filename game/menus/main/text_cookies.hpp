#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Main {

// The cookie balance, written once when the menu starts; shown once the demo is won.
class TextCookies : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TextCookies>& type) {
    type.Operation("MakeCookieSond", &TextCookies::MakeCookieSond);
  }

  void MakeCookieSond();

 protected:
  void Start() override;
};

}  // namespace Main
