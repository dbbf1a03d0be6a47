#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/animation/state_behaviour.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/field_traits.hpp"

namespace engine {

struct StateBehaviourField {
  std::string name;
  std::string expected;  // what the data must look like, for error lines
  std::function<bool(StateBehaviour&, const Json&)> read;
};

// What the registry knows of one behaviour type: how to make one and its authored fields.
class StateBehaviourType {
 public:
  StateBehaviourType(std::string name, std::function<std::unique_ptr<StateBehaviour>()> create)
      : name(std::move(name)), create(std::move(create)) {}

  const std::string& Name() const { return name; }
  std::unique_ptr<StateBehaviour> Create() const;
  const StateBehaviourField* FindField(std::string_view fieldName) const;

 private:
  template <class T>
  friend class StateBehaviourBuilder;

  std::string name;
  std::function<std::unique_ptr<StateBehaviour>()> create;
  std::vector<StateBehaviourField> fields;
};

template <class T>
class StateBehaviourBuilder {
 public:
  explicit StateBehaviourBuilder(StateBehaviourType& type) : type(type) {}

  // Behaviours belong to a controller shared by many objects, so a field holds plain
  // values: a reference in one would be refused.
  template <class F, class C>
  StateBehaviourBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    type.fields.push_back(StateBehaviourField{
        std::move(name), FieldTraits<F>::Expected,
        [member](StateBehaviour& behaviour, const Json& data) {
          static RefusingFieldReader noReferences;
          return FieldTraits<F>::Read(data, static_cast<T&>(behaviour).*member, noReferences);
        }});
    return *this;
  }

 private:
  StateBehaviourType& type;
};

// Every state behaviour type that animation controllers may name. A type describes its
// fields in `static void Describe(StateBehaviourBuilder<T>&)` when it has any.
class StateBehaviourRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    static_assert(std::is_base_of_v<StateBehaviour, T>);
    auto type = std::make_unique<StateBehaviourType>(
        name, [] { return std::unique_ptr<StateBehaviour>(std::make_unique<T>()); });
    if constexpr (requires(StateBehaviourBuilder<T> & builder) { T::Describe(builder); }) {
      StateBehaviourBuilder<T> builder(*type);
      T::Describe(builder);
    }
    byName[std::move(name)] = std::move(type);
  }

  const StateBehaviourType* Find(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<StateBehaviourType>, std::less<>> byName;
};

}  // namespace engine
