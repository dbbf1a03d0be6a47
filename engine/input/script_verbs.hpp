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

// "press KEY" and "release KEY", by SDL key name.
void AddKeyVerbs(ScriptVerbs& verbs);

}  // namespace engine
