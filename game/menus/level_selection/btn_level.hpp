#pragma once

#include <string>

#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/flow/fade_caller.hpp"

namespace LevelSelection {

// One level of the level selection: drawn locked or unlocked; pressing an unlocked one
// moves the marker to it, freezes the buttons and, behind the fade, starts the level.
class BtnLevel : public FadeCaller {
 public:
  std::string LevelLock;    // art drawn while locked
  std::string LevelUnlock;  // art drawn while unlocked
  int LevelInternalCode = 0;
  std::string LevelName;
  int WaitSecondsToChangeLevel = 0;  // authored; nothing reads it
  engine::Handle<engine::GameObject> ConeSelector;
  const std::string ID_CALLER = "btnLevelVainillaWorld";

  static void Describe(engine::TypeBuilder<BtnLevel>& type);

  void StartLevel();
  // Draws the button from the store and lets it react only when unlocked.
  void IsLevelUnlocked();

 protected:
  void Start() override;
  std::string CallerId() const override { return ID_CALLER + std::to_string(LevelInternalCode); }
  void OnCovered() override;

 private:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Button> button;
};

}  // namespace LevelSelection
