#include "engine/ui/ui_verbs.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/ui_input.hpp"

namespace engine {

void AddUiVerbs(ScriptVerbs& verbs) {
  verbs.Add("click", [](World& world, const ScriptAction& action) {
    const std::string where = "input script line " + std::to_string(action.line) + ": click";
    if (action.arguments.empty()) {
      world.GetLog().Error(where + " needs an object name");
      return;
    }
    // Object names may hold spaces.
    std::string name = action.arguments.front();
    for (std::size_t i = 1; i < action.arguments.size(); ++i) name += " " + action.arguments[i];
    UiInput* input = world.FindSystem<UiInput>();
    Vector2 centre;
    if (!input || !input->FindCentre(name, centre)) {
      world.GetLog().Error(where + ": no active UI object named \"" + name + "\"");
      return;
    }
    // Down now and up a frame later: the touch screen shows each for a frame of its own.
    TouchScreen& touches = world.GetInput().touches;
    if (!touches.Down(0, centre) || !touches.Up(0, centre)) {
      world.GetLog().Error(where + ": finger 0 is already down");
    }
  });
}

}  // namespace engine
