#pragma once

#include <string>

#include "engine/core/component.hpp"

// A touch probe: logs the name of the object under a single finger, once per object.
class BtnDeposit : public engine::Component {
 public:
  std::string btnSelected;

 protected:
  void Update() override;
};
