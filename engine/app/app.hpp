#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/options.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/input/script_verbs.hpp"

namespace engine {

class Presentation;
class Trace;
class World;
class InputScript;
class Logger;

// What the program is: its first scene and how it sets itself up on a new world.
struct GameDescription {
  std::string firstScene;
  std::string organisation;  // names the per-user data folder
  std::string application;
  std::vector<std::string> adPlacements;  // the rewarded-video placements the game shows
  std::function<void(World&)> setUp;
};

// The frame loop around one world: options, preferences, trace, watch lines and the
// input script.
class App {
 public:
  App(Options options, const ComponentRegistry& registry, GameDescription game);
  int Run();

 private:
  std::string DataFolderPath() const;
  std::string PreferencesPath() const;
  void ConnectTrace(World& world, Trace& trace) const;
  InputScript LoadScript(const Logger& log) const;
  // Runs frames until one of the reasons to stop, which it returns.
  std::string RunFrames(World& world, InputScript& script, Presentation& presentation,
                        Trace& trace);
  void WriteWatchLines(World& world, Trace& trace) const;

  Options options;
  const ComponentRegistry& registry;
  GameDescription game;
  ScriptVerbs verbs;
};

}  // namespace engine
