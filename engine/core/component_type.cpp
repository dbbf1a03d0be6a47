/*
 * Finds a component type's fields and operations by scanning for an exact name, and reads default
 * values off a newly built component.
 */
#include "engine/core/component_type.hpp"

namespace engine {

std::shared_ptr<Component> ComponentType::Create() const { return create(); }

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view operationName) const {
  for (const OperationInfo& operation : operations) {
    if (operation.name == operationName) return &operation;
  }
  return nullptr;
}

Json ComponentType::Defaults() const {
  const std::shared_ptr<Component> fresh = create();
  Json defaults = Json::object();
  // Defaults are whatever construction leaves in the fields; for a repeated name the last entry
  // wins here.
  for (const FieldInfo& field : fields) defaults[field.name] = field.write(*fresh);
  return defaults;
}

}  // namespace engine
