#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "game/flow/fade_caller.hpp"

// Shows its direct children one after the other, last child first, each for
// ShowingLogoTime, swapping them behind the fade; child 0 stays.
class LogosController : public FadeCaller {
 public:
  std::vector<engine::Handle<engine::GameObject>> Children;
  float ShowingLogoTime = 1.5f;
  const std::string ID_CALLER = "logosController";

  static void Describe(engine::TypeBuilder<LogosController>& type) {
    type.Field("ShowingLogoTime", &LogosController::ShowingLogoTime);
  }

 protected:
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;
  void Start() override;
  void LateUpdate() override;

 private:
  double showingLogoTimeTmp = 0;
  bool changeLogo = true;
  int actualLogo = 0;
};
