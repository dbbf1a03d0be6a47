#include "engine/app/app.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/app/trace.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

std::atomic<bool> interrupted = false;

void OnInterrupt(int) { interrupted = true; }

}  // namespace

App::App(Options options, const ComponentRegistry& registry, GameDescription game)
    : options(std::move(options)), registry(registry), game(std::move(game)) {
  AddKeyVerbs(verbs);
}

std::string App::DataFolderPath() const {
  if (!options.dataFolder.empty()) return options.dataFolder;
  // An installed game keeps its data beside the program; a build uses the source tree.
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path beside = std::filesystem::path(base) / "data";
    SDL_free(base);
    if (std::filesystem::exists(beside / "project.json")) return beside.string();
  }
  return CONE_RESCUE_SOURCE_DATA_DIR;
}

std::string App::PreferencesPath() const {
  if (!options.prefsFile.empty()) return options.prefsFile;
  char* folder = SDL_GetPrefPath(game.organisation.c_str(), game.application.c_str());
  if (!folder) return "prefs.json";
  std::string path = std::string(folder) + "prefs.json";
  SDL_free(folder);
  return path;
}

int App::Run() {
  Logger log;
  Trace trace;
  log.AddSink([](LogLevel level, const std::string& text) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());
  });
  log.AddSink([&trace](LogLevel level, const std::string& text) {
    trace.Write({{"type", "log"}, {"level", level == LogLevel::Error ? "error" : "info"},
                 {"text", text}});
  });

  World world(registry, DataFolder(DataFolderPath()), log);
  if (!options.traceFile.empty() && !trace.Open(options.traceFile, world.GetTime())) {
    log.Error(options.traceFile + ": cannot write the trace");
  }
  world.OnSceneLoaded = [&trace](const std::string& name) {
    trace.Write({{"type", "scene"}, {"name", name}});
  };
  world.GetSound().OnPost = [&trace](const std::string& event, const GameObject& on) {
    trace.Write({{"type", "sound"}, {"event", event}, {"object", on.Name()}});
  };
  Preferences& preferences = world.GetPreferences();
  preferences.OnWrite = [&trace](const std::string& key, std::int32_t value) {
    trace.Write({{"type", "prefs"}, {"key", key}, {"value", value}});
  };
  preferences.OnDeleteAll = [&trace] { trace.Write({{"type", "prefs"}, {"erased", true}}); };
  preferences.Open(PreferencesPath());
  if (options.seed) world.GetRandom().Seed(*options.seed);

  InputScript script;
  if (!options.inputFile.empty()) {
    script = InputScript::Load(options.inputFile, log);
    for (const ScriptAction& action : script.Actions()) {
      if (action.verb != "quit" && !verbs.Knows(action.verb)) {
        log.Error(options.inputFile + ":" + std::to_string(action.line) + ": unknown verb \"" +
                  action.verb + "\", skipped");
      }
    }
  }

  if (game.setUp) game.setUp(world);
  world.LoadScene(options.scene.empty() ? game.firstScene : options.scene);

  interrupted = false;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  using Clock = std::chrono::steady_clock;
  constexpr double realFrameTarget = 1.0 / 60.0;
  auto lastFrame = Clock::now();
  std::string reason;
  for (long frame = 0; reason.empty(); ++frame) {
    if (options.frames && frame >= *options.frames) {
      reason = "frames";
      break;
    }
    if (interrupted) {
      reason = "interrupt";
      break;
    }
    for (const ScriptAction& action : script.TakeFrame(frame)) {
      if (action.verb == "quit") {
        reason = "quit";
      } else {
        verbs.Run(world, action);
      }
    }
    if (!reason.empty()) break;

    double frameTime = options.frameTime;
    if (!options.headless) {
      std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(realFrameTarget));
      const auto now = Clock::now();
      frameTime = std::chrono::duration<double>(now - lastFrame).count();
      lastFrame = now;
    }
    world.Frame(frameTime);

    for (const std::string& name : options.watch) {
      if (const GameObject* object = world.FindIncludingInactive(name)) {
        const Vector3 position = object->GetTransform().Position();
        trace.Write({{"type", "watch"}, {"object", name}, {"x", position.x}, {"y", position.y},
                     {"active", object->ActiveInHierarchy()}});
      }
    }
  }
  preferences.Save();
  trace.Write({{"type", "exit"}, {"reason", reason}});
  return 0;
}

}  // namespace engine
