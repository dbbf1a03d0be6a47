#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/singleton_slot.hpp"

namespace Singletons {

// Its object outlives every scene load, so menu music, ambience and level music are
// posted on it and keep playing across scenes until stopped.
class AmbienceAndMusicControl : public engine::Component {
 public:
  static AmbienceAndMusicControl* Instance() { return instance.Get(); }
  // Posts on the instance's object; without one, `caller` logs an error line.
  static void Post(const engine::Component& caller, std::string_view event);

 protected:
  void Awake() override;

 private:
  static inline engine::SingletonSlot<AmbienceAndMusicControl> instance;
};

}  // namespace Singletons
