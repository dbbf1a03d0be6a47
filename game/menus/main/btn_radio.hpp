#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/particles/particle_system.hpp"

namespace Main {

// The menu music switch, drawn as a radio whose waves play while the music is on. It
// changes the menu music's volume only; the music itself keeps running.
class BtnRadio : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> RadioWaves;

  static void Describe(engine::TypeBuilder<BtnRadio>& type) {
    type.Field("RadioWaves", &BtnRadio::RadioWaves)
        .Operation("ChangeRadioState", &BtnRadio::ChangeRadioState);
  }

  void ChangeRadioState();

 protected:
  void Start() override { RadioStateValidation(); }

 private:
  void RadioStateValidation();
};

}  // namespace Main
