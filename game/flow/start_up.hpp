#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Logo {

// Prepares the progress store before any screen reads it.
class StartUp : public engine::Component {
 public:
  bool DeleteAllSavedData = false;

  static void Describe(engine::TypeBuilder<StartUp>& type) {
    type.Field("DeleteAllSavedData", &StartUp::DeleteAllSavedData);
  }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Logo
