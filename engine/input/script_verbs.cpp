/*
 * Dispatches script actions to the functions registered under their verbs, and supplies the two
 * keyboard verbs. Both join their words into one key name, look it up and feed the key down or up;
 * a name that is not found is logged and feeds nothing.
 */
#include "engine/input/script_verbs.hpp"

#include "engine/core/world.hpp"

namespace engine {
namespace {

KeyCode ScriptKey(World& world, const ScriptAction& action) {
  // SDL names some keys with a space ("Left Shift"), which splits them into two words.
  std::string name;
  for (const std::string& word : action.arguments) name += (name.empty() ? "" : " ") + word;
  const KeyCode key = Keyboard::FromName(name);
  if (key == NoKey) ReportBadAction(world, action, "needs one key name");
  return key;
}

}  // namespace

void ScriptVerbs::Run(World& world, const ScriptAction& action) const {
  // A verb without an entry is passed over silently; Knows tells a caller beforehand.
  if (const auto verb = verbs.find(action.verb); verb != verbs.end()) verb->second(world, action);
}

void ReportBadAction(World& world, const ScriptAction& action, std::string_view problem) {
  world.GetLog().Error("input script line " + std::to_string(action.line) + ": " + action.verb +
                       " " + std::string(problem));
}

void AddKeyVerbs(ScriptVerbs& verbs) {
  verbs.Add("press", [](World& world, const ScriptAction& action) {
    // NoKey has to convert to false for this test to skip a failed lookup.
    if (const KeyCode key = ScriptKey(world, action)) world.GetInput().keyboard.Feed(key, true);
  });
  verbs.Add("release", [](World& world, const ScriptAction& action) {
    if (const KeyCode key = ScriptKey(world, action)) world.GetInput().keyboard.Feed(key, false);
  });
}

}  // namespace engine
