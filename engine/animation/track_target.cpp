/*
 * Ties an animation track to a live object, then writes sampled values to it. Resolve does the
 * searching by name: object path, component type, field. Apply goes through the handles that
 * Resolve stored, so it can run at each step without a search.
 */
#include "engine/animation/track_target.hpp"

#include <string_view>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// Follows one child name per turn: "arm/hand" takes root's child "arm", then that one's child
// "hand". An empty path gives root itself, a name without a match gives null, and the first of
// several children with the same name wins.
GameObject* FindBelow(GameObject& root, std::string_view path) {
  GameObject* current = &root;
  while (current && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same name
    // again.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* next = nullptr;
    for (const Transform* child : current->GetTransform().Children()) {
      if (child->GetGameObject().Name() == name) {
        next = &child->GetGameObject();
        break;
      }
    }
    current = next;
  }
  return current;
}

}  // namespace

TrackTarget TrackTarget::Resolve(const AnimationTrack& track, GameObject& root,
                                 const ComponentRegistry& registry, std::string& problem) {
  TrackTarget target;
  GameObject* object = FindBelow(root, track.path);
  if (!object) {
    problem = "no object \"" + track.path + "\" below " + root.Path();
    return target;
  }
  target.object = object;
  // These two belong to the object itself, so no component is looked up.
  if (track.property == TrackProperty::Active || track.property == TrackProperty::Position) {
    return target;
  }
  for (const auto& component : object->Components()) {
    if (component->TypeName() == track.componentType) {
      target.component = component.get();
      break;
    }
  }
  if (!target.component) {
    problem = "no " + track.componentType + " on " + object->Path();
    // Without an object Apply returns at once, so a half-found target drives nothing.
    target.object = {};
    return target;
  }
  if (track.property == TrackProperty::Field) {
    target.field = registry.Find(track.componentType)->FindField(track.fieldName);
  }
  return target;
}

void TrackTarget::Apply(const AnimationTrack& track, double clipTime) const {
  GameObject* target = object.Get();
  if (!target) return;
  switch (track.property) {
    case TrackProperty::Active:
      target->SetActive(track.SampleFlag(clipTime));
      return;
    case TrackProperty::Position:
      target->GetTransform().SetLocalPosition(track.SamplePosition(clipTime));
      return;
    case TrackProperty::Enabled:
      if (Component* c = component.Get()) c->SetEnabled(track.SampleFlag(clipTime));
      return;
    case TrackProperty::Field:
      if (Component* c = component.Get()) {
        static RefusingFieldReader noReferences;
        field->read(*c, track.Sample(clipTime), noReferences);
      }
      return;
  }
}

}  // namespace engine
