/*
 * Finds component types by registered name or by class, and runs a named operation on a component,
 * logging the reason when that fails.
 */
#include "engine/core/component_registry.hpp"

#include "engine/core/log.hpp"

namespace engine {

// Component keeps typeName private and befriends this class, so the factory made in Add sets it
// through here.
void ComponentRegistry::Named(Component& component, const std::string& name) {
  component.typeName = name;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
  // typeid gives the object's actual class through the base reference. The match is exact: an
  // unregistered subclass of a registered type is not found.
  const auto it = byClass.find(std::type_index(typeid(component)));
  return it == byClass.end() ? nullptr : it->second;
}

bool ComponentRegistry::Invoke(Component& component, std::string_view operation,
                               const Json& argument, const Logger& log) const {
  const ComponentType* type = TypeOf(component);
  const OperationInfo* info = type ? type->FindOperation(operation) : nullptr;
  const std::string where = component.GetGameObject().Path() + ": " +
                            (type ? type->Name() : std::string("?")) + "." + std::string(operation);
  if (!info) {
    log.Error(where + ": no such operation");
    return false;
  }
  if (!info->call(component, argument)) {
    log.Error(where + ": argument " + argument.dump() + " does not fit");
    return false;
  }
  return true;
}

}  // namespace engine
