#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/input_script.hpp"

namespace engine {

class World;

// What each verb of an input script does. Devices and the UI add their own verbs.
class ScriptVerbs {
 public:
  using Verb = std::function<void(World&, const ScriptAction&)>;

  void Add(std::string name, Verb verb) { verbs[std::move(name)] = std::move(verb); }
  bool Knows(std::string_view name) const { return verbs.contains(name); }
  void Run(World& world, const ScriptAction& action) const;

 private:
  std::map<std::string, Verb, std::less<>> verbs;
};

// One error line naming the script line: "input script line 12: touch <problem>".
void ReportBadAction(World& world, const ScriptAction& action, std::string_view problem);

// "press KEY" and "release KEY", by SDL key name ("Left Shift" may keep its space).
void AddKeyVerbs(ScriptVerbs& verbs);
// "touch down|move|up FINGER X Y", at a point of the 1280×720 reference canvas.
void AddTouchVerbs(ScriptVerbs& verbs);
// "pad connect", "pad disconnect", "pad axis NAME VALUE", "pad press BUTTON",
// "pad release BUTTON": a virtual controller that needs no device.
void AddPadVerbs(ScriptVerbs& verbs);

}  // namespace engine
