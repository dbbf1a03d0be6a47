#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "game/flow/fade_caller.hpp"

namespace Main {

// Starts the demo level; shown only until the demo has been won.
class BtnPlay : public FadeCaller {
 public:
  std::string StartLevel;  // authored; the demo scene is always "Demo"
  const std::string ID_CALLER = "btnPlayMainMenu";

  static void Describe(engine::TypeBuilder<BtnPlay>& type) {
    type.Field("StartLevel", &BtnPlay::StartLevel).Operation("Play", &BtnPlay::Play);
  }

  void Play();

 protected:
  void Awake() override { DoIHaveToShowMe(); }
  std::string CallerId() const override { return ID_CALLER; }
  void OnCovered() override;

 private:
  void DoIHaveToShowMe();
};

}  // namespace Main
