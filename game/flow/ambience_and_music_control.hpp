#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton_slot.hpp"

namespace Singletons {

// Its object outlives every scene load, so menu music, ambience and level music are
// posted on it and keep playing across scenes until stopped.
class AmbienceAndMusicControl : public engine::Component {
 public:
  static AmbienceAndMusicControl* Instance() { return instance.Get(); }

 protected:
  void Awake() override;

 private:
  static inline engine::SingletonSlot<AmbienceAndMusicControl> instance;
};

}  // namespace Singletons
