#pragma once

#include <string>

#include "engine/animation/animation_clip.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class ComponentRegistry;
class GameObject;

// The object, component and field one track drives on one animator's hierarchy.
class TrackTarget {
 public:
  // Finds the track's target below `root`; an empty target and the reason when it is missing.
  static TrackTarget Resolve(const AnimationTrack& track, GameObject& root,
                             const ComponentRegistry& registry, std::string& problem);

  // Sets the property to the track's value at that clip time; a target destroyed since
  // is left alone.
  void Apply(const AnimationTrack& track, double clipTime) const;

 private:
  Handle<GameObject> object;
  Handle<Component> component;
  const FieldInfo* field = nullptr;
};

}  // namespace engine
