#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"

namespace Configuration {

// The level music switch: stores its state, redraws itself and tells the level's music.
class SwitchMusic : public engine::Component {
 public:
  static inline engine::Event<> OnChangeMusic;

  std::string MusicOn;
  std::string MusicOff;

  static void Describe(engine::TypeBuilder<SwitchMusic>& type) {
    type.Field("MusicOn", &SwitchMusic::MusicOn)
        .Field("MusicOff", &SwitchMusic::MusicOff)
        .Operation("ChangeMainMusicState", &SwitchMusic::ChangeMainMusicState);
  }

  void ChangeMainMusicState();
  void ValidateSprite();

 protected:
  void Start() override { ValidateSprite(); }
};

}  // namespace Configuration
