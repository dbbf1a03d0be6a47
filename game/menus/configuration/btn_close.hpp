#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Configuration {

// Closes the configuration panel, two levels up from it.
class BtnClose : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BtnClose>& type) {
    type.Operation("Close", &BtnClose::Close);
  }

  void Close();
};

}  // namespace Configuration
