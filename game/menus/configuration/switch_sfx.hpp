#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"

namespace Configuration {

// The sound-effect switch: stores its state, redraws itself and tells the level's music.
class SwitchSFX : public engine::Component {
 public:
  static inline engine::Event<> OnChangeSFX;

  std::string SFXOn;
  std::string SFXOff;

  static void Describe(engine::TypeBuilder<SwitchSFX>& type) {
    type.Field("SFXOn", &SwitchSFX::SFXOn)
        .Field("SFXOff", &SwitchSFX::SFXOff)
        .Operation("ChangeSFXState", &SwitchSFX::ChangeSFXState);
  }

  void ChangeSFXState();
  void ValidateSprite();

 protected:
  void Start() override { ValidateSprite(); }
};

}  // namespace Configuration
