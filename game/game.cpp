#include "game/game.hpp"

#include "engine/core/world.hpp"
#include "game/flow/ambience_and_music_control.hpp"
#include "game/flow/navigation_control.hpp"
#include "game/flow/scene_names.hpp"
#include "game/flow/start_up.hpp"
#include "game/progress/store.hpp"

namespace game {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<Logo::StartUp>("StartUp");
  registry.Add<Singletons::NavigationControl>("NavigationControl");
  registry.Add<Singletons::AmbienceAndMusicControl>("AmbienceAndMusicControl");
}

engine::GameDescription Description() {
  return {Misc::Constants::SceneNames::LOGOS_MENU_SCENE_NAME, "OrvaneStudio", "ConeRescue",
          [](engine::World& world) { Misc::Store::Use(&world.GetPreferences()); }};
}

}  // namespace game
