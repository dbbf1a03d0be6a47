#pragma once

namespace Singletons {

// The screen the player is on.
enum class NavigationStates { Logos = 0, MainMenu = 1, Game = 2, Minigames = 3, VainillaWorld = 4 };

}  // namespace Singletons
