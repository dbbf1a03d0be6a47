#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math/vector3.hpp"

namespace engine {

// What a track drives on its target object.
enum class TrackProperty {
  Active,    // the object's active flag
  Enabled,   // a component's enabled flag
  Field,     // a registered field of a component
  Position,  // the transform's local position
};

// Values keyed over a clip's time, for one property of one object below the animator.
struct AnimationTrack {
  std::string path;  // object names from the animator's object; "" is the object
  TrackProperty property = TrackProperty::Field;
  std::string componentType;  // Enabled and Field
  std::string fieldName;      // Field
  std::vector<double> times;  // ascending
  std::vector<nlohmann::json> values;
  // Interpolated tracks keep their keys as numbers; a scalar track samples to a number,
  // the others to an array.
  bool interpolated = false;
  bool scalar = false;
  std::vector<std::vector<float>> numbers;

  // "Body/Spoon SpriteRenderer.sprite", for error lines.
  std::string Describe() const;
  // The value at a clip time: the last key at or before it when stepped, otherwise the
  // blend of the two keys around it.
  nlohmann::json Sample(double time) const;
  bool SampleFlag(double time) const;
  Vector3 SamplePosition(double time) const;

 private:
  std::vector<float> SampleNumbers(double time) const;
  std::size_t KeyAtOrBefore(double time) const;
};

// A call at a moment of the clip: a registered operation of a component of the animator's
// object, with an optional argument.
struct AnimationEvent {
  double time = 0;
  std::string componentType;
  std::string operation;
  nlohmann::json argument;  // null when the operation takes none
};

struct AnimationClip {
  std::string name;
  double length = 1;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // ascending time

  // Where a state that has played for `stateTime` seconds stands in the clip.
  double ClipTime(double stateTime) const;
  // Every event passed while the state's time went from `from` to `to`, in time order and
  // once per loop; `from` itself counts only when `includeFrom` (a state just entered).
  void ForEachEventPassed(double from, double to, bool includeFrom,
                          const std::function<void(std::size_t eventIndex)>& call) const;
};

}  // namespace engine
