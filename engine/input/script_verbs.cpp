#include "engine/input/script_verbs.hpp"

#include "engine/core/world.hpp"

namespace engine {
namespace {

KeyCode ScriptKey(World& world, const ScriptAction& action) {
  const KeyCode key = action.arguments.size() == 1 ? Keyboard::FromName(action.arguments[0]) : NoKey;
  if (key == NoKey) {
    world.GetLog().Error("input script line " + std::to_string(action.line) + ": " + action.verb +
                         " needs one key name");
  }
  return key;
}

}  // namespace

void ScriptVerbs::Run(World& world, const ScriptAction& action) const {
  if (const auto verb = verbs.find(action.verb); verb != verbs.end()) verb->second(world, action);
}

void AddKeyVerbs(ScriptVerbs& verbs) {
  verbs.Add("press", [](World& world, const ScriptAction& action) {
    if (const KeyCode key = ScriptKey(world, action)) world.GetInput().keyboard.Feed(key, true);
  });
  verbs.Add("release", [](World& world, const ScriptAction& action) {
    if (const KeyCode key = ScriptKey(world, action)) world.GetInput().keyboard.Feed(key, false);
  });
}

}  // namespace engine
