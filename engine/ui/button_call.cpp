/*
 * Resolves an authored call by object and component name at the moment it runs, and converts such
 * calls to and from JSON.
 */
#include "engine/ui/button_call.hpp"

#include "engine/core/world.hpp"

namespace engine {

bool ButtonCall::Run(World& world, const std::string& where) const {
  GameObject* target = world.Find(Object);
  // Active objects win; an inactive one is used only when no active object has the name, so a
  // click can still reach a hidden panel.
  if (!target) target = world.FindIncludingInactive(Object);
  if (!target) {
    world.GetLog().Error(where + ": no object \"" + Object + "\"");
    return false;
  }
  for (const auto& candidate : target->Components()) {
    if (candidate->TypeName() == Component) {
      // The first component with a matching type name takes the call, even if others of that type
      // follow.
      return world.Registry().Invoke(*candidate, Operation, Argument, world.GetLog());
    }
  }
  world.GetLog().Error(where + ": no component " + Component + " on " + target->Path());
  return false;
}

bool FieldTraits<ButtonCall>::Read(const Json& j, ButtonCall& out, FieldReader& reader) {
  if (!j.is_object()) return false;
  // Filled separately, so a rejected value leaves the output untouched.
  ButtonCall call;
  for (const auto& [key, value] : j.items()) {
    if (key == "argument") {
      call.Argument = value;
    } else if (key == "object") {
      if (!FieldTraits<std::string>::Read(value, call.Object, reader)) return false;
    } else if (key == "component") {
      if (!FieldTraits<std::string>::Read(value, call.Component, reader)) return false;
    } else if (key == "operation") {
      if (!FieldTraits<std::string>::Read(value, call.Operation, reader)) return false;
    } else {
      // An unknown key fails the whole read, so a misspelt one is not silently dropped.
      return false;
    }
  }
  if (call.Object.empty() || call.Component.empty() || call.Operation.empty()) return false;
  out = std::move(call);
  return true;
}

Json FieldTraits<ButtonCall>::Write(const ButtonCall& call) {
  Json j = {{"object", call.Object}, {"component", call.Component}, {"operation", call.Operation}};
  // Left out when null, which reads back the same because Argument then keeps its default.
  if (!call.Argument.is_null()) j["argument"] = call.Argument;
  return j;
}

}  // namespace engine
