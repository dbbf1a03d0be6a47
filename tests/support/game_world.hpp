/*
 * Assembles an engine world over a data folder for tests and sorts its log into errors and other
 * messages. The constructor registers components and attaches the log sink before it builds the
 * world, so messages from that step are collected too. The destructor takes things down in the
 * order their references to each other demand.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.hpp"
#include "engine/core/world.hpp"
#include "engine/engine_components.hpp"
#include "game/game.hpp"
#include "game/progress/store.hpp"

// A world with every engine and game component registered, animation running and the
// progress store bound to it; a data folder without project settings gets the defaults.
struct GameWorld {
  explicit GameWorld(const std::filesystem::path& data) {
    engine::RegisterEngineComponents(registry);
    game::RegisterComponents(registry);
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      (level == engine::LogLevel::Error ? errors : infos).push_back(text);
    });
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // world is built over the folder.
    if (!std::filesystem::exists(data / "project.json"))
      std::ofstream(data / "project.json") << "{}";
    world = std::make_unique<engine::World>(registry, engine::DataFolder(data), log);
    animation = std::make_unique<engine::AnimationSystem>(*world);
    world->AddSystem(*animation);
    game::RegisterStateBehaviours(animation->Behaviours());
    Misc::Store::Use(&world->GetPreferences());
  }
  ~GameWorld() {
    // The world was handed a reference to this system, so it is taken out while both still exist.
    world->RemoveSystem(*animation);
    animation.reset();
    world.reset();
    // The store was given a pointer into the world's preferences, which must not stay behind once
    // the world is gone.
    Misc::Store::Use(nullptr);
  }

  engine::ComponentRegistry registry;
  engine::Logger log;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::AnimationSystem> animation;
};
