/*
 * Turns the command line into an exit code. A parsing error, help and version are answered before
 * any engine object exists; otherwise the component types are registered and the app is built and
 * run.
 */
#include "app/program.hpp"

#include <cstdio>

#include "engine/app/app.hpp"
#include "engine/app/options.hpp"
#include "engine/engine_components.hpp"
#include "game/game.hpp"

int RunConeRescue(const std::vector<std::string>& arguments) {
  const auto [options, error] = engine::Options::Parse(arguments);
  if (!error.empty()) {
    std::fprintf(stderr, "cone-rescue: %s\n%s", error.c_str(),
                 engine::Options::Usage("cone-rescue").c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(engine::Options::Usage("cone-rescue").c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("cone-rescue %s\n", CONE_RESCUE_VERSION);
    return 0;
  }
  // Declared before the app, so it outlives the app that is built from it.
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  game::RegisterComponents(registry);
  engine::App app(options, registry, game::Description());
  return app.Run();
}
