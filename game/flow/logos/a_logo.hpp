#pragma once

#include "engine/core/component.hpp"

namespace Logo {

// Listens for the end of the logo's fade-in; nothing follows from it yet.
class ALogo : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ZFadeIn_OnFinishFadeIn() {}
};

}  // namespace Logo
