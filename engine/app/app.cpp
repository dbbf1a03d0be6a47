/*
 * Builds one world with its input, sound, physics and screen, then steps it until something asks
 * to stop. Run does the set-up in a fixed order: trace hooks and random seed come before the
 * game's own set-up, and the first scene loads once the systems are in place. RunFrames then
 * repeats script actions, window events, a world step, drawing and watch lines. One trace collects
 * scenes, sounds, preference writes, log lines and the reason for the exit.
 */
#include "engine/app/app.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "engine/ads/object_overlay_screen.hpp"
#include "engine/ads/test_mode_advertising.hpp"
#include "engine/animation/animation_system.hpp"
#include "engine/app/presentation.hpp"
#include "engine/app/trace.hpp"
#include "engine/audio/make_sound_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/controller_support.hpp"
#include "engine/input/input_recorder.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/ui_verbs.hpp"

namespace engine {
namespace {

// Set in the signal handler and polled once per frame by RunFrames, so the frame under way is
// finished first.
std::atomic<bool> interrupted = false;

void OnInterrupt(int) { interrupted = true; }

}  // namespace

App::App(Options options, const ComponentRegistry& registry, GameDescription game)
    : options(std::move(options)), registry(registry), game(std::move(game)) {
  AddKeyVerbs(verbs);
  AddUiVerbs(verbs);
  AddTouchVerbs(verbs);
  AddPadVerbs(verbs);
}

std::string App::DataFolderPath() const {
  if (!options.dataFolder.empty()) return options.dataFolder;
  // An installed game keeps its data beside the program; a build uses the source tree.
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path beside = std::filesystem::path(base) / "data";
    SDL_free(base);
    // Looking for project.json, not just the folder, keeps an unrelated "data" directory beside
    // the program from being taken.
    if (std::filesystem::exists(beside / "project.json")) return beside.string();
  }
  return CONE_RESCUE_SOURCE_DATA_DIR;
}

std::string App::PreferencesPath() const {
  if (!options.prefsFile.empty()) return options.prefsFile;
  char* folder = SDL_GetPrefPath(game.organisation.c_str(), game.application.c_str());
  if (!folder) return "prefs.json";
  // SDL ends the folder with a path separator, so the file name is appended directly.
  std::string path = std::string(folder) + "prefs.json";
  SDL_free(folder);
  return path;
}

// The hooks hold the trace by reference, so it must outlive their use; Run declares it before the
// world for that reason.
void App::ConnectTrace(World& world, Trace& trace) const {
  if (!options.traceFile.empty() && !trace.Open(options.traceFile, world.GetTime())) {
    world.GetLog().Error(options.traceFile + ": cannot write the trace");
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
}

InputScript App::LoadScript(const Logger& log) const {
  InputScript script;
  if (options.inputFile.empty()) return script;
  script = InputScript::Load(options.inputFile, log);
  for (const ScriptAction& action : script.Actions()) {
    // "quit" is let through here because RunFrames handles it itself and never passes it to the
    // verbs.
    if (action.verb != "quit" && !verbs.Knows(action.verb)) {
      log.Error(options.inputFile + ":" + std::to_string(action.line) + ": unknown verb \"" +
                action.verb + "\", skipped");
    }
  }
  return script;
}

int App::Run() {
  Logger log;
  Trace trace;
  // The sinks are added before the world is built, so that messages from the set-up below reach
  // them.
  log.AddSink([](LogLevel level, const std::string& text) {
    std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", text.c_str());
  });
  log.AddSink([&trace](LogLevel level, const std::string& text) {
    trace.Write(
        {{"type", "log"}, {"level", level == LogLevel::Error ? "error" : "info"}, {"text", text}});
  });

  World world(registry, DataFolder(DataFolderPath()), log);
  AnimationSystem animation(world);  // before the game's set-up, which adds state behaviours
  world.AddSystem(animation);
  PhysicsWorld physics(world);  // joins the frame itself
  ConnectTrace(world, trace);
  Preferences& preferences = world.GetPreferences();
  preferences.Open(PreferencesPath());
  world.GetSound().SetBackend(
      MakeSoundBackend(options.headless, world.Data(), world.Project(), log));
  // Seeded before the game's set-up and the first scene, so random draws made there repeat too.
  // The test is for presence, so a seed of 0 counts.
  if (options.seed) world.GetRandom().Seed(*options.seed);
  InputScript script = LoadScript(log);
  world.GetInput().Configure(world.Project().input, log);
  InputRecorder recorder(world.GetTime());
  if (!options.recordFile.empty() && !recorder.Record(world.GetInput(), options.recordFile)) {
    log.Error(options.recordFile + ": cannot write the recording");
  }
  std::optional<ControllerSupport> controllers;
  if (!options.headless) controllers.emplace(log);

  if (game.setUp) game.setUp(world);
  // After the game's set-up, so that drawing records positions after the physics step.
  Presentation presentation(
      world, {options.headless,
              options.frameTime,
              {game.application, options.windowWidth, options.windowHeight, options.fullscreen}});
  ObjectOverlayScreen overlays(world);
  TestModeAdvertising advertising(world, game.adPlacements);
  advertising.SetScreen(&overlays);
  world.AddSystem(advertising);
  // Loaded after ConnectTrace has set OnSceneLoaded, so the first scene can be traced as well.
  world.LoadScene(options.scene.empty() ? game.firstScene : options.scene);

  const std::string reason = RunFrames(world, script, presentation, trace);
  world.RemoveSystem(advertising);
  if (!options.screenshotFile.empty()) presentation.SaveScreenshot(options.screenshotFile);
  preferences.Save();
  trace.Write({{"type", "exit"}, {"reason", reason}});
  return 0;
}

std::string App::RunFrames(World& world, InputScript& script, Presentation& presentation,
                           Trace& trace) {
  // Cleared before the handlers go in: a signal left from an earlier run must not end this one,
  // and one arriving after they are installed must not be wiped.
  interrupted = false;
  std::signal(SIGINT, OnInterrupt);
  std::signal(SIGTERM, OnInterrupt);
  for (long frame = 0;; ++frame) {
    // Checked before the frame runs: a limit of 3 runs frames 0, 1 and 2, and a limit of 0 runs
    // none.
    if (options.frames && frame >= *options.frames) return "frames";
    if (interrupted) return "interrupt";
    bool quit = false;
    for (const ScriptAction& action : script.TakeFrame(frame)) {
      if (action.verb == "quit") {
        // Only noted here, so the other actions of the same frame still run; the world is not
        // stepped again afterwards.
        quit = true;
      } else {
        verbs.Run(world, action);
      }
    }
    if (quit) return "quit";
    if (!presentation.PumpEvents()) return "window";

    world.Frame(presentation.NextFrameTime());
    presentation.DrawAndPresent();
    // Written after the step, so the lines show where objects ended this frame.
    WriteWatchLines(world, trace);
  }
}

void App::WriteWatchLines(World& world, Trace& trace) const {
  for (const std::string& name : options.watch) {
    // Looked up by name on each frame, so an object that appears later is picked up and one that
    // is gone simply writes no line. Inactive objects are still reported, with "active" false.
    if (const GameObject* object = world.FindIncludingInactive(name)) {
      const Vector3 position = object->GetTransform().Position();
      trace.Write({{"type", "watch"},
                   {"object", name},
                   {"x", position.x},
                   {"y", position.y},
                   {"active", object->ActiveInHierarchy()}});
    }
  }
}

}  // namespace engine
