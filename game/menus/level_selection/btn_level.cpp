/*
 * Draws a level button from the stored unlock state and carries a press through to the level's
 * scene. StartLevel begins the transition, stops the menu music, moves the marker and disables the
 * buttons; OnCovered then stores the chosen level and tries to load it.
 */
#include "game/menus/level_selection/btn_level.hpp"

#include "engine/core/world.hpp"
#include "game/audio/post_sound.hpp"
#include "game/flow/ambience_and_music_control.hpp"
#include "game/menus/level_selection/cone_selector.hpp"
#include "game/menus/level_selection/vanilla_world_control.hpp"
#include "game/progress/store.hpp"

namespace LevelSelection {

void BtnLevel::Describe(engine::TypeBuilder<BtnLevel>& type) {
  type.Field("LevelLock", &BtnLevel::LevelLock)
      .Field("LevelUnlock", &BtnLevel::LevelUnlock)
      .Field("LevelInternalCode", &BtnLevel::LevelInternalCode)
      .Field("LevelName", &BtnLevel::LevelName)
      .Field("WaitSecondsToChangeLevel", &BtnLevel::WaitSecondsToChangeLevel)
      .Field("ConeSelector", &BtnLevel::ConeSelector)
      .Operation("StartLevel", &BtnLevel::StartLevel);
}

void BtnLevel::Start() {
  image = GetComponent<engine::Image>();
  button = GetComponent<engine::Button>();
  // Replaces whatever was authored in this field with the object found by tag.
  ConeSelector = GetWorld().FindWithTag("ConeSelector");
  FadeCaller::Start();
  // Has to follow the two lookups above, since with empty handles it would change neither button
  // nor art.
  IsLevelUnlocked();
}

void BtnLevel::IsLevelUnlocked() {
  const bool unlocked = Misc::Store::IsThisLevelUnlock(LevelInternalCode);
  if (engine::Button* own = button.Get()) own->SetEnabled(unlocked);
  if (engine::Image* own = image.Get()) own->Art = unlocked ? LevelUnlock : LevelLock;
}

void BtnLevel::StartLevel() {
  EndTransition();
  Singletons::AmbienceAndMusicControl::Post(*this, "Stop_Menu_Music");
  PostSound(*this, "Play_Click_Play");
  if (engine::GameObject* marker = ConeSelector.Get()) PlaceConeSelector(*marker, GetTransform());
  // A button with no VanillaWorldControl above it still starts its level, but leaves the other
  // buttons enabled.
  if (auto* control = GetGameObject().GetComponentInParent<VanillaWorldControl>()) {
    control->DisableAllButtons();
  }
}

void BtnLevel::OnCovered() {
  // Stored before leaving, because ConeSelector::Start reads it to place the marker.
  Misc::Store::SetConeSelectorLevel(LevelInternalCode);
  if (LeaveTo(LevelName)) return;
  // The level could not be loaded: the selection is usable again.
  if (auto* control = GetGameObject().GetComponentInParent<VanillaWorldControl>()) {
    control->RestoreButtons();
  }
}

}  // namespace LevelSelection
