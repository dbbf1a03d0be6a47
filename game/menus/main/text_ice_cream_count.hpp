#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace Main {

// The balls rescued over all levels (the sum of each level's best), written once when
// the menu starts.
class TextIceCreamCount : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Handle<engine::Text> txtIceCreamballCount;
};

}  // namespace Main
