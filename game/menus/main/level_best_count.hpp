#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace Main {

// One line of the deposit panel: a level's best rescue, read whenever the panel opens.
class LevelBestCount : public engine::Component {
 public:
  int Level = 1;

  static void Describe(engine::TypeBuilder<LevelBestCount>& type) {
    type.Field("Level", &LevelBestCount::Level);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Main
