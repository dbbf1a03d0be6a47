#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animator;
}

namespace Singletons::TransitionControlResources {

// Drives the fade overlay's animation. A caller asks for the cover with its identifier;
// when the cover animation reaches full cover it calls TransitionEnd(), which hands the
// identifier of the latest request to every listener.
class FadeTransitionEvents : public engine::Component {
 public:
  engine::Event<const std::string&> OnTransitionEnd;

  static void Describe(engine::TypeBuilder<FadeTransitionEvents>& type);

  void EndTransition(const std::string& idCaller);    // cover the screen
  void StartTransition(const std::string& idCaller);  // uncover it
  void TransitionEnd();                               // called by the "End" animation

 protected:
  void Start() override;

 private:
  void Fire(const char* trigger);

  engine::Handle<engine::Animator> anim;
  std::string idCaller;
};

}  // namespace Singletons::TransitionControlResources
