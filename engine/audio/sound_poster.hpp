#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace engine {

// Posts an authored sound event on its own object when told (by a button or a keyframe).
class SoundPoster : public Component {
 public:
  std::string Event;

  static void Describe(TypeBuilder<SoundPoster>& type) {
    type.Field("event", &SoundPoster::Event).Operation("Post", &SoundPoster::Post);
  }

  void Post();
};

}  // namespace engine
