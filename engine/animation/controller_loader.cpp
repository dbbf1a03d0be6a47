/*
 * Turns one JSON document into an AnimatorController and checks it against the registered
 * component and behaviour types, so that playback can use names and indexes without checking them
 * again. The sections are read in a fixed order, because later ones look up what earlier ones
 * stored: states name clips, and transitions name states and parameters. A mistake gives an error
 * line and costs as little as it can, a field keeping its default or an entry being dropped. The
 * whole controller is refused when the file cannot be read, is not an object or leaves no usable
 * state.
 */
#include "engine/animation/controller_loader.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "engine/animation/state_behaviour_registry.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/data_folder.hpp"
#include "engine/core/json_file.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// 1 rather than 1.0 in error lines.
std::string Number(double value) {
  // The bound keeps the cast within the range of long long. Fractions and larger values are
  // written by the JSON library instead, so 0.5 stays 0.5.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  return json(value).dump();
}

// Builds the controller in a member, so each section can search what is stored so far. It keeps
// references to the registries and the log, which must outlive it, and serves for one document.
class ControllerReader {
 public:
  ControllerReader(std::string file, const ComponentRegistry& components,
                   const StateBehaviourRegistry& behaviours, const Logger& log)
      : file(std::move(file)), components(components), behaviours(behaviours), log(log) {
    // Taken from the member, since the constructor's parameter of the same name has been moved
    // from.
    controller.file = this->file;
  }

  std::optional<AnimatorController> Read(const json& document) {
    if (!document.is_object()) {
      Error("(top level)", "", "expected an object");
      return std::nullopt;
    }
    CheckKeys(document, "(top level)",
              {"parameters", "clips", "states", "defaultState", "transitions"});
    ReadParameters(document);
    ReadClips(document);
    ReadStates(document);
    // Counts the states that were kept, so a list whose entries were all skipped is refused too.
    // ReadDefaultState relies on there being a first state.
    if (controller.states.empty()) {
      Error("(top level)", "states", "no state to play");
      return std::nullopt;
    }
    ReadDefaultState(document);
    ReadTransitions(document);
    // A member is not moved by a plain return, so the move is spelled out. The reader is used up
    // after this.
    return std::move(controller);
  }

 private:
  // Gives lines such as: animation/NAME.json: state "Idle": clip: no clip "Rest", plays none.
  // Without a field that part is left out.
  void Error(std::string_view where, std::string_view field, std::string_view message) const {
    std::string line = file + ": " + std::string(where);
    if (!field.empty()) line += ": " + std::string(field);
    log.Error(line + ": " + std::string(message));
  }

  // An unknown key is reported and otherwise ignored, so a misspelt optional field shows up in the
  // log while the rest of the node is still read.
  void CheckKeys(const json& node, std::string_view where,
                 std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : node.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        Error(where, key, "unknown key");
      }
    }
  }

  // The array under `key`, empty when absent; an error line when it is something else.
  const json& ArrayAt(const json& node, const char* key, std::string_view where) const {
    // Static because a reference is returned; a local empty array would be gone before the caller
    // could read it.
    static const json none = json::array();
    // The test comes first because operator[] on a const json may not be used with a missing key.
    if (!node.contains(key)) return none;
    if (!node[key].is_array()) {
      Error(where, key, "expected an array");
      return none;
    }
    return node[key];
  }

  std::optional<std::string> NameOf(const json& node, std::string_view where) const {
    if (!node.is_object()) {
      Error(where, "", "expected an object");
      return std::nullopt;
    }
    // An empty name is refused like a missing one. The error line is written here, so callers just
    // skip the entry.
    if (!node.contains("name") || !node["name"].is_string() ||
        node["name"].get<std::string>().empty()) {
      Error(where, "name", "expected a string");
      return std::nullopt;
    }
    return node["name"].get<std::string>();
  }

  // A number field: the default when absent, the default and an error line when out of range.
  double NumberAt(const json& node, const char* key, std::string_view where, double fallback,
                  double minimum, bool above = false) const {
    if (!node.contains(key)) return fallback;
    const json& value = node[key];
    // `above` rules out the minimum itself: with a minimum of 0, a clip length of 0 fails while a
    // state speed of 0 passes.
    if (!value.is_number() || value.get<double>() < minimum ||
        (above && value.get<double>() == minimum)) {
      Error(where, key,
            std::string("expected a number ") + (above ? "above " : "of at least ") +
                Number(minimum) + ", kept " + Number(fallback));
      return fallback;
    }
    return value.get<double>();
  }

  bool FlagAt(const json& node, const char* key, std::string_view where, bool fallback) const {
    if (!node.contains(key)) return fallback;
    // Takes JSON's true and false alone; 0, 1 and "true" keep the fallback.
    if (!node[key].is_boolean()) {
      Error(where, key, "expected true or false, kept " + json(fallback).dump());
      return fallback;
    }
    return node[key].get<bool>();
  }

  // ---- parameters ----------------------------------------------------------------------

  void ReadParameters(const json& document) {
    const json& list = ArrayAt(document, "parameters", "(top level)");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& node = list[i];
      const std::optional<std::string> name = NameOf(node, "parameters[" + std::to_string(i) + "]");
      if (!name) continue;
      const std::string where = "parameter " + Quoted(*name);
      // Compares with the parameters kept so far, so the first usable entry owns the name. An
      // entry dropped for its type leaves its name free for a later one.
      if (controller.FindParameter(*name) >= 0) {
        Error(where, "name", "used twice, skipped");
        continue;
      }
      CheckKeys(node, where, {"name", "type", "default"});
      AnimatorParameter parameter;
      parameter.name = *name;
      // A missing type comes back as null, which is no string either, so both cases end in the
      // error branch below.
      const std::string type =
          node.value("type", json()).is_string() ? node["type"].get<std::string>() : "";
      if (type == "bool") {
        parameter.type = ParameterType::Bool;
      } else if (type == "int") {
        parameter.type = ParameterType::Int;
      } else if (type == "float") {
        parameter.type = ParameterType::Float;
      } else if (type == "trigger") {
        parameter.type = ParameterType::Trigger;
      } else {
        Error(where, "type", "expected \"bool\", \"int\", \"float\" or \"trigger\", skipped");
        continue;
      }
      if (node.contains("default")) ReadDefault(node["default"], parameter, where);
      controller.parameters.push_back(std::move(parameter));
    }
  }

  // A default that does not fit costs just the default: the parameter is still stored with its
  // initial false or 0, and conditions that name it keep working.
  void ReadDefault(const json& value, AnimatorParameter& parameter, const std::string& where) {
    switch (parameter.type) {
      case ParameterType::Bool:
      case ParameterType::Trigger:
        if (value.is_boolean()) return void(parameter.flag = value.get<bool>());
        return Error(where, "default", "expected true or false, kept false");
      case ParameterType::Int:
        // A number written as 3.0 is not an integer to the JSON library and is refused. The
        // comparison catches values too big for int: 3000000000 changes when narrowed, so the two
        // sides differ.
        if (value.is_number_integer() && value.get<std::int64_t>() == value.get<int>()) {
          return void(parameter.integer = value.get<int>());
        }
        return Error(where, "default", "expected a whole number, kept 0");
      case ParameterType::Float:
        if (value.is_number()) return void(parameter.number = value.get<float>());
        return Error(where, "default", "expected a number, kept 0");
    }
  }

  // ---- clips ---------------------------------------------------------------------------

  void ReadClips(const json& document) {
    if (!document.contains("clips")) return;
    if (!document["clips"].is_object()) return Error("(top level)", "clips", "expected an object");
    // The parsed object holds each name once, so clips need no check for duplicates.
    for (const auto& [name, node] : document["clips"].items()) {
      const std::string where = "clip " + Quoted(name);
      if (!node.is_object()) {
        Error(where, "", "expected an object, skipped");
        continue;
      }
      CheckKeys(node, where, {"length", "loop", "tracks", "events"});
      AnimationClip clip;
      clip.name = name;
      // Read before the tracks and events, which check their times against it.
      clip.length = NumberAt(node, "length", where, 1, 0, true);
      clip.loop = FlagAt(node, "loop", where, false);
      const json& tracks = ArrayAt(node, "tracks", where);
      for (std::size_t i = 0; i < tracks.size(); ++i) {
        ReadTrack(tracks[i], clip, where + " track " + std::to_string(i));
      }
      const json& events = ArrayAt(node, "events", where);
      for (std::size_t i = 0; i < events.size(); ++i) {
        ReadEvent(events[i], clip, where + " event " + std::to_string(i));
      }
      // Events may be authored in any order; the stable sort keeps that order for those at the
      // same time. FireEvent's numbers count in this sorted list, not in the authored one.
      std::stable_sort(
          clip.events.begin(), clip.events.end(),
          [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
      controller.clips.push_back(std::move(clip));
    }
  }

  // "active", "position", "Type.enabled" or "Type.field".
  bool ReadProperty(const json& node, AnimationTrack& track, const std::string& where) const {
    // False means that the error line is written and the track must be dropped.
    const json property = node.value("property", json());
    if (!property.is_string()) {
      Error(where, "property",
            "expected \"active\", \"position\", \"Type.enabled\" or \"Type.field\"");
      return false;
    }
    const std::string text = property.get<std::string>();
    if (text == "active") {
      track.property = TrackProperty::Active;
      return true;
    }
    if (text == "position") {
      track.property = TrackProperty::Position;
      return true;
    }
    // Split at the first dot: "Door.angle" gives the type "Door" and the field "angle", and
    // further dots stay in the field name.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
      Error(where, "property",
            "expected \"active\", \"position\", \"Type.enabled\" or \"Type.field\"");
      return false;
    }
    track.componentType = text.substr(0, dot);
    track.fieldName = text.substr(dot + 1);
    const ComponentType* type = components.Find(track.componentType);
    if (!type) {
      Error(where, "property", "unknown component type " + Quoted(track.componentType));
      return false;
    }
    // Tested before the type's own fields, so a registered field called "enabled" is not looked up
    // here.
    if (track.fieldName == "enabled") {
      track.property = TrackProperty::Enabled;
      return true;
    }
    track.property = TrackProperty::Field;
    if (!type->FindField(track.fieldName)) {
      Error(where, "property", "unknown field " + Quoted(text));
      return false;
    }
    return true;
  }

  // Whether a key's value fits the property; fields are tried on a fresh component.
  bool ValueFits(const AnimationTrack& track, const json& value, Component* probe) const {
    // The probe exists for Field tracks alone and may be null in the other cases, which do not
    // touch it. Trying a value writes to the probe, so no component in a world changes.
    switch (track.property) {
      case TrackProperty::Active:
      case TrackProperty::Enabled:
        return value.is_boolean();
      case TrackProperty::Position: {
        float ignored[3];
        return ReadNumbers(value, 2, 3, ignored);
      }
      case TrackProperty::Field: {
        static RefusingFieldReader noReferences;
        // Neither lookup is tested for null, because ReadProperty has already found the type and
        // the field.
        return components.Find(track.componentType)
            ->FindField(track.fieldName)
            ->read(*probe, value, noReferences);
      }
    }
    return false;
  }

  // The wording for error lines. It has to agree with what ValueFits accepts for the same
  // property.
  std::string Expected(const AnimationTrack& track) const {
    switch (track.property) {
      case TrackProperty::Active:
      case TrackProperty::Enabled:
        return "true or false";
      case TrackProperty::Position:
        return "[x, y] or [x, y, z]";
      case TrackProperty::Field:
        return components.Find(track.componentType)->FindField(track.fieldName)->expected;
    }
    return "";
  }

  void ReadTrack(const json& node, AnimationClip& clip, const std::string& where) {
    if (!node.is_object()) return Error(where, "", "expected an object, skipped");
    CheckKeys(node, where, {"path", "property", "keys", "interpolation"});
    AnimationTrack track;
    if (node.contains("path")) {
      if (!node["path"].is_string()) return Error(where, "path", "expected a string, skipped");
      track.path = node["path"].get<std::string>();
    }
    if (!ReadProperty(node, track, where)) return;
    // Once the property is known, the error lines can describe the track as well as number it.
    const std::string named = where + " (" + track.Describe() + ")";
    std::shared_ptr<Component> probe;
    if (track.property == TrackProperty::Field) {
      // One fresh component serves all keys of the track, and it is gone when the track has been
      // read.
      probe = components.Find(track.componentType)->Create();
    }
    const json& keys = ArrayAt(node, "keys", named);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string key = "keys[" + std::to_string(i) + "]";
      const json& entry = keys[i];
      if (!entry.is_object() || !entry.contains("time") || !entry["time"].is_number() ||
          !entry.contains("value")) {
        Error(named, key, "expected {\"time\": seconds, \"value\": ...}, skipped");
        continue;
      }
      const double time = entry["time"].get<double>();
      // Times must not go back, measured from the last key that was kept. After a key at 0.5 in a
      // 2 second clip, 0.4 and 2.1 are skipped, while 0.5 again and 2 itself pass.
      if (time < 0 || time > clip.length || (!track.times.empty() && time < track.times.back())) {
        Error(named, key + ".time",
              "expected a time from " + Number(track.times.empty() ? 0.0 : track.times.back()) +
                  " to the clip's length " + Number(clip.length) + ", skipped");
        continue;
      }
      if (!ValueFits(track, entry["value"], probe.get())) {
        Error(named, key + ".value", "expected " + Expected(track) + ", skipped");
        continue;
      }
      // Both lists grow together, so one index means the same key in each.
      track.times.push_back(time);
      track.values.push_back(entry["value"]);
    }
    // ReadInterpolation needs this too: ToNumbers reads the first value without a test.
    if (track.times.empty()) return Error(named, "keys", "no usable key, skipped");
    if (!ReadInterpolation(node, track, named)) return;
    // Added as the last act, so the early returns above leave no half-read track in the clip.
    clip.tracks.push_back(std::move(track));
  }

  // Numbers, and arrays of numbers of one length, blend; other values step. Whole-number
  // fields always step.
  bool ReadInterpolation(const json& node, AnimationTrack& track, const std::string& where) const {
    // Left empty when the data does not say: values that can blend then do, and others step.
    std::string mode;
    if (node.contains("interpolation")) {
      const json& value = node["interpolation"];
      if (!value.is_string() || (value != "step" && value != "linear")) {
        Error(where, "interpolation", "expected \"step\" or \"linear\", skipped");
        return false;
      }
      mode = value.get<std::string>();
    }
    std::string expected;
    if (track.property == TrackProperty::Field) {
      expected = components.Find(track.componentType)->FindField(track.fieldName)->expected;
    }
    // The kind of a field is told by its `expected` text, so these comparisons depend on each
    // field carrying the text of its own FieldTraits.
    const bool colours = expected == FieldTraits<Color>::Expected;
    const bool wholeNumbers = expected == FieldTraits<int>::Expected;
    // ToNumbers does more than answer here: it fills the track's numbers. Positions do not reach
    // it and are filled further down; whole-number fields are ruled out before it runs.
    const bool blendable =
        track.property == TrackProperty::Position ||
        (track.property == TrackProperty::Field && !wholeNumbers && ToNumbers(track, colours));
    // Asking for "linear" where it cannot be done drops the track, whereas leaving the mode out
    // would let the same values step.
    if (mode == "linear" && !blendable) {
      Error(where, "interpolation", "these values cannot blend, skipped");
      return false;
    }
    track.interpolated = blendable && mode != "step";
    if (!track.interpolated) {
      // ToNumbers may have filled them completely, for a track that could blend but asks for
      // "step", or partly, before it met a value that did not fit.
      track.numbers.clear();
      return true;
    }
    if (track.property == TrackProperty::Position) {
      for (const json& value : track.values) {
        // Three channels whatever the key holds, with z starting at 0, so keys of two and of three
        // numbers have the same size and can blend.
        std::vector<float> v(3, 0.0f);
        ReadNumbers(value, 2, 3, v.data());
        track.numbers.push_back(std::move(v));
      }
    }
    return true;
  }

  // Fills the track's numbers from its values; false when they are not all numbers or
  // all number arrays of one size. Colours, as strings or arrays, count as four channels.
  static bool ToNumbers(AnimationTrack& track, bool colours) {
    track.numbers.clear();
    // The first value sets the shape for the rest: after a number, an array does not fit, and
    // after an array, a number does not.
    track.scalar = track.values.front().is_number();
    for (const json& value : track.values) {
      std::vector<float> v;
      Color colour;
      if (value.is_number() && track.scalar) {
        v.push_back(value.get<float>());
      } else if (colours && ReadColor(value, colour)) {
        v = {colour.r, colour.g, colour.b, colour.a};
      } else if (value.is_array() && !track.scalar) {
        for (const json& item : value) {
          if (!item.is_number()) return false;
          v.push_back(item.get<float>());
        }
      } else {
        return false;
      }
      // Blending pairs the channels one by one, so [1, 2] after [1, 2, 3] makes the whole track
      // unfit.
      if (!track.numbers.empty() && v.size() != track.numbers.front().size()) return false;
      track.numbers.push_back(std::move(v));
    }
    return true;
  }

  void ReadEvent(const json& node, AnimationClip& clip, const std::string& where) {
    if (!node.is_object()) return Error(where, "", "expected an object, skipped");
    CheckKeys(node, where, {"time", "component", "operation", "argument"});
    AnimationEvent event;
    // Both ends are allowed: in a 2 second clip, 0 and 2 pass and 2.1 is skipped.
    if (!node.contains("time") || !node["time"].is_number() || node["time"].get<double>() < 0 ||
        node["time"].get<double>() > clip.length) {
      return Error(
          where, "time",
          "expected a time from 0 to the clip's length " + Number(clip.length) + ", skipped");
    }
    event.time = node["time"].get<double>();
    if (!node.contains("component") || !node["component"].is_string()) {
      return Error(where, "component", "expected a component type name, skipped");
    }
    event.componentType = node["component"].get<std::string>();
    // Type and operation are checked now, so a wrong name shows when the data is read. Whether the
    // object has such a component is found when the event fires.
    const ComponentType* type = components.Find(event.componentType);
    if (!type) {
      return Error(where, "component",
                   "unknown component type " + Quoted(event.componentType) + ", skipped");
    }
    if (!node.contains("operation") || !node["operation"].is_string()) {
      return Error(where, "operation", "expected an operation name, skipped");
    }
    event.operation = node["operation"].get<std::string>();
    if (!type->FindOperation(event.operation)) {
      return Error(
          where, "operation",
          "no operation " + Quoted(event.operation) + " on " + event.componentType + ", skipped");
    }
    // Null when absent. It is not checked here, so an argument that does not suit the operation
    // shows when the event is invoked.
    event.argument = node.value("argument", json());
    clip.events.push_back(std::move(event));
  }

  // ---- states --------------------------------------------------------------------------

  void ReadStates(const json& document) {
    const json& list = ArrayAt(document, "states", "(top level)");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const json& node = list[i];
      const std::optional<std::string> name = NameOf(node, "states[" + std::to_string(i) + "]");
      if (!name) continue;
      const std::string where = "state " + Quoted(*name);
      // "*" stands for any state in a transition's `from`, and ReadTransition tests for that
      // first, so a state of this name could not be told apart.
      if (controller.FindState(*name) >= 0 || *name == "*") {
        Error(where, "name",
              *name == "*" ? "reserved for any state, skipped" : "used twice, skipped");
        continue;
      }
      CheckKeys(node, where, {"name", "clip", "speed", "behaviours"});
      AnimatorState state;
      state.name = *name;
      if (node.contains("clip")) {
        const json& clip = node["clip"];
        // A wrong clip costs just the clip. The state itself stays, so the transitions that name
        // it are not lost as well.
        state.clip = clip.is_string() ? controller.FindClip(clip.get<std::string>()) : -1;
        if (state.clip < 0) Error(where, "clip", "no clip " + clip.dump() + ", plays none");
      }
      // 0 is allowed and holds the state's time still. Negative speeds are refused and replaced by
      // 1, so state time does not run backwards on a forward step.
      state.speed = static_cast<float>(NumberAt(node, "speed", where, 1, 0));
      const json& attached = ArrayAt(node, "behaviours", where);
      for (std::size_t b = 0; b < attached.size(); ++b) {
        ReadBehaviour(attached[b], state, where + " behaviour " + std::to_string(b));
      }
      controller.states.push_back(std::move(state));
    }
  }

  void ReadBehaviour(const json& node, AnimatorState& state, const std::string& where) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      return Error(where, "type", "expected a behaviour type name, skipped");
    }
    const std::string typeName = node["type"].get<std::string>();
    const StateBehaviourType* type = behaviours.Find(typeName);
    if (!type)
      return Error(where, "type", "unknown state behaviour " + Quoted(typeName) + ", skipped");
    // The setup keeps this pointer for as long as the controller is used, so the type must stay
    // registered that long.
    BehaviourSetup setup{type, json::object()};
    // A throwaway instance to try the fields on. The real ones are made in Animator::Bind, one set
    // per animator, from the JSON values kept in the setup.
    const std::unique_ptr<StateBehaviour> probe = type->Create();
    for (const auto& [key, value] : node.items()) {
      if (key == "type") continue;
      const std::string field = typeName + "." + key;
      const StateBehaviourField* info = type->FindField(key);
      if (!info) {
        Error(where, field, "unknown field");
      } else if (!info->read(*probe, value)) {
        Error(where, field, "expected " + info->expected + ", kept the default");
      } else {
        // Bind looks these fields up and reads them without a check, so nothing may be stored that
        // has not passed both tests above.
        setup.fields[key] = value;
      }
    }
    state.behaviours.push_back(std::move(setup));
  }

  void ReadDefaultState(const json& document) {
    // Without the key, defaultState stays 0, the first state that was kept.
    if (!document.contains("defaultState")) return;
    const json& value = document["defaultState"];
    const int state = value.is_string() ? controller.FindState(value.get<std::string>()) : -1;
    if (state < 0) {
      Error("(top level)", "defaultState",
            "no state " + value.dump() + ", starts in " + Quoted(controller.states[0].name));
      return;
    }
    controller.defaultState = state;
  }

  // ---- transitions ---------------------------------------------------------------------

  void ReadTransitions(const json& document) {
    const json& list = ArrayAt(document, "transitions", "(top level)");
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::optional<StateTransition> transition = ReadTransition(list[i], i);
      if (!transition) continue;
      // The place the transition is about to take. Dropped entries leave no gaps: if entry 0 is
      // skipped, entry 1 gets index 0, so these indexes can differ from the numbers in error
      // lines.
      const std::size_t index = controller.transitions.size();
      // Each index goes to the list of the state it leaves, so a step tests just those that can
      // apply. Adding them in reading order keeps the authored order, which NextTransition uses as
      // priority.
      if (transition->from == StateTransition::AnyState) {
        controller.anyStateTransitions.push_back(index);
      } else {
        controller.states[transition->from].transitions.push_back(index);
      }
      controller.transitions.push_back(std::move(*transition));
    }
  }

  std::optional<StateTransition> ReadTransition(const json& node, std::size_t index) const {
    std::string where = "transitions[" + std::to_string(index) + "]";
    if (!node.is_object()) {
      Error(where, "", "expected an object, skipped");
      return std::nullopt;
    }
    // Both ends are fetched before they are checked, so that the error lines below can name the
    // transition by them instead of by its number.
    const json from = node.value("from", json());
    const json to = node.value("to", json());
    if (from.is_string() && to.is_string()) {
      where = "transition " + Quoted(from.get<std::string>() + " -> " + to.get<std::string>());
    }
    CheckKeys(node, where, {"from", "to", "conditions", "exitTime", "interrupt", "toSelf"});
    StateTransition transition;
    transition.label = where;
    // The type test must come first, since asking another kind of JSON value for a string throws.
    if (!from.is_string() || (from != "*" && controller.FindState(from.get<std::string>()) < 0)) {
      Error(where, "from", "no state " + from.dump() + " (\"*\" for any state), skipped");
      return std::nullopt;
    }
    transition.from =
        from == "*" ? StateTransition::AnyState : controller.FindState(from.get<std::string>());
    transition.to = to.is_string() ? controller.FindState(to.get<std::string>()) : -1;
    if (transition.to < 0) {
      Error(where, "to", "no state " + to.dump() + ", skipped");
      return std::nullopt;
    }
    const json& conditions = ArrayAt(node, "conditions", where);
    for (std::size_t c = 0; c < conditions.size(); ++c) {
      const std::optional<TransitionCondition> condition =
          ReadCondition(conditions[c], where, "conditions[" + std::to_string(c) + "]");
      if (!condition) return std::nullopt;
      transition.conditions.push_back(*condition);
    }
    if (node.contains("exitTime")) {
      // Values above 1 are allowed: 2 on a looping clip means after two full loops. A bad value
      // drops the transition, which without its exit time might be taken too early.
      if (!node["exitTime"].is_number() || node["exitTime"].get<double>() < 0) {
        Error(where, "exitTime", "expected a normalised time of at least 0, skipped");
        return std::nullopt;
      }
      transition.exitTime = node["exitTime"].get<double>();
    }
    if (transition.conditions.empty() && !transition.exitTime) {
      // It would be taken on every step, forever.
      Error(where, "conditions", "neither a condition nor an exit time, skipped");
      return std::nullopt;
    }
    // Unlike a broken condition or exit time, a bad flag falls back to its default and the
    // transition is kept.
    transition.interrupt = FlagAt(node, "interrupt", where, true);
    transition.toSelf = FlagAt(node, "toSelf", where, false);
    return transition;
  }

  // A broken condition drops its whole transition: without it the transition would be
  // taken when it should not.
  std::optional<TransitionCondition> ReadCondition(const json& node, const std::string& where,
                                                   const std::string& field) const {
    // A node that is no object gives a null name and fails the parameter test below, so from there
    // on the node is known to be an object.
    const json parameterName = node.is_object() ? node.value("parameter", json()) : json();
    const int parameter =
        parameterName.is_string() ? controller.FindParameter(parameterName.get<std::string>()) : -1;
    if (parameter < 0) {
      Error(where, field + ".parameter", "no parameter " + parameterName.dump() + ", skipped");
      return std::nullopt;
    }
    TransitionCondition condition;
    condition.parameter = static_cast<std::size_t>(parameter);
    // The type decides which modes are allowed, so that Holds reads the member of the parameter
    // that its setter writes.
    const ParameterType type = controller.parameters[parameter].type;
    const json mode = node.value("mode", json());
    const auto is = [&mode](const char* name) { return mode == name; };
    // A trigger has one possible mode, so it may be left out; the other types must name theirs.
    if (type == ParameterType::Trigger && (mode.is_null() || is("Trigger"))) {
      condition.mode = ConditionMode::Trigger;
    } else if (type == ParameterType::Bool && (is("True") || is("False"))) {
      condition.mode = is("True") ? ConditionMode::True : ConditionMode::False;
    } else if ((type == ParameterType::Int || type == ParameterType::Float) &&
               (is("Greater") || is("Less") || is("Equals") || is("NotEqual"))) {
      condition.mode = is("Greater")  ? ConditionMode::Greater
                       : is("Less")   ? ConditionMode::Less
                       : is("Equals") ? ConditionMode::Equals
                                      : ConditionMode::NotEqual;
      // The number modes alone need a value to compare with; those for bools and triggers test the
      // flag.
      if (!node.contains("value") || !node["value"].is_number()) {
        Error(where, field + ".value", "expected a number, skipped");
        return std::nullopt;
      }
      // A fraction is accepted for an int parameter as well: "Greater" with 2.5 holds from 3 on.
      condition.threshold = node["value"].get<double>();
    } else {
      const char* modes = type == ParameterType::Trigger ? "none or \"Trigger\""
                          : type == ParameterType::Bool
                              ? "\"True\" or \"False\""
                              : "\"Greater\", \"Less\", \"Equals\" or \"NotEqual\"";
      Error(where, field + ".mode",
            std::string("expected ") + modes + " for the " + ParameterTypeName(type) + " " +
                parameterName.dump() + ", skipped");
      return std::nullopt;
    }
    return condition;
  }

  std::string file;
  const ComponentRegistry& components;
  const StateBehaviourRegistry& behaviours;
  const Logger& log;
  AnimatorController controller;
};

}  // namespace

// The name goes into the path as it stands, so it has to be checked beforehand, as Animator::Bind
// does with IsPlainName. No result means that the controller cannot be used at all; smaller
// mistakes are in the log and the rest is returned.
std::optional<AnimatorController> LoadAnimatorController(std::string_view name,
                                                         const DataFolder& data,
                                                         const ComponentRegistry& components,
                                                         const StateBehaviourRegistry& behaviours,
                                                         const Logger& log) {
  const std::string file = "animation/" + std::string(name) + ".json";
  const std::optional<json> document = ReadJsonFile(data, file, log);
  if (!document) return std::nullopt;
  return ControllerReader(file, components, behaviours, log).Read(*document);
}

}  // namespace engine
