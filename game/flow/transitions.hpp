#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

// The screens a transition may show next; authored, read by nothing yet.
class Transitions : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> NextScreens;

  static void Describe(engine::TypeBuilder<Transitions>& type) {
    type.Field("NextScreens", &Transitions::NextScreens);
  }
};
