#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animator;
}

// A full-screen fade drawn above its siblings, whose "StartFadeIn" trigger can be fired
// from anywhere.
class Fades : public engine::Component {
 public:
  static void StartFadeIn();

 protected:
  void Start() override;

 private:
  static inline engine::Handle<engine::Animator> anim;
};
