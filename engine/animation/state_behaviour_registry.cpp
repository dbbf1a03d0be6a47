/*
 * Looks up behaviour types and their fields by name, giving null for an unknown one, and makes new
 * instances.
 */
#include "engine/animation/state_behaviour_registry.hpp"

namespace engine {

std::unique_ptr<StateBehaviour> StateBehaviourType::Create() const {
  std::unique_ptr<StateBehaviour> behaviour = create();
  // The factory lambda knows only the C++ type, so the registered name is stamped on here.
  behaviour->typeName = name;
  return behaviour;
}

const StateBehaviourField* StateBehaviourType::FindField(std::string_view fieldName) const {
  for (const StateBehaviourField& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const StateBehaviourType* StateBehaviourRegistry::Find(std::string_view name) const {
  const auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second.get();
}

}  // namespace engine
