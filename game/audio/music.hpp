#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

// The level's music: starts it with the level, applies the music and sound-effect
// switches, and stops it when the level is left.
class Music : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Music>& type) {
    type.Operation("EvaluateVolume", &Music::EvaluateVolume)
        .Operation("StopMainMusic", &Music::StopMainMusic);
  }

  void EvaluateVolume();
  void StopMainMusic();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SwitchMusic_OnChangeMusic() { EvaluateVolume(); }
  void SwitchSFX_OnChangeSFX() { EvaluateVolume(); }
};
