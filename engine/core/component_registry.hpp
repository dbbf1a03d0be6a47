#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/component_type.hpp"

namespace engine {

class Logger;

// Every component type that data may name, with its fields and callable operations.
// A type describes itself in `static void Describe(TypeBuilder<T>&)` when it has any.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    auto type = std::make_unique<ComponentType>(name, [name] {
      auto component = std::make_shared<T>();
      Named(*component, name);
      return component;
    });
    if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
      TypeBuilder<T> builder(*type);
      T::Describe(builder);
    }
    byClass[std::type_index(typeid(T))] = type.get();
    byName[std::move(name)] = std::move(type);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* TypeOf(const Component& component) const;

  // Calls a registered operation; an error line says why when it cannot.
  bool Invoke(Component& component, std::string_view operation, const Json& argument,
              const Logger& log) const;

 private:
  static void Named(Component& component, const std::string& name);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::map<std::type_index, const ComponentType*> byClass;
};

}  // namespace engine
