#pragma once

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

// Plays the studio's jingle once, shortly after the logos start.
class OrvaneSound : public engine::Component {
 public:
  float TimeBeforeMakeSound = 0.5f;

  static void Describe(engine::TypeBuilder<OrvaneSound>& type) {
    type.Field("TimeBeforeMakeSound", &OrvaneSound::TimeBeforeMakeSound);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool makeSound = true;
  double timeBeforeMakeSoundTmp = 0;
};
