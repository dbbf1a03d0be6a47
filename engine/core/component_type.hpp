/*
 * Describes a component type at run time, so that data can fill its fields and call its operations
 * without naming the C++ class. A TypeBuilder takes member pointers and stores them in a
 * ComponentType as type-erased functions, with FieldTraits doing the JSON conversion behind them.
 * Those functions cast Component down to T unchecked, so they must be given a component that
 * really is a T.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/field_traits.hpp"

namespace engine {

struct FieldInfo {
  std::string name;
  std::string expected;  // what the data must look like, for error lines
  std::function<bool(Component&, const Json&, FieldReader&)> read;
  std::function<Json(const Component&)> write;
};

// An operation that buttons and keyframe events may call, with no argument or one.
struct OperationInfo {
  std::string name;
  std::function<bool(Component&, const Json& argument)> call;  // false: the argument does not fit
};

// What the registry knows of one component type.
class ComponentType {
 public:
  ComponentType(std::string name, std::function<std::shared_ptr<Component>()> create)
      : name(std::move(name)), create(std::move(create)) {}

  const std::string& Name() const { return name; }
  std::shared_ptr<Component> Create() const;
  // The result points into the fields vector, so registering another field may leave it dangling.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const OperationInfo* FindOperation(std::string_view operationName) const;
  const std::vector<FieldInfo>& Fields() const { return fields; }
  const std::vector<OperationInfo>& Operations() const { return operations; }
  // Every authored field with the value a fresh component has.
  Json Defaults() const;

 private:
  template <class T>
  friend class TypeBuilder;

  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type(type) {}

  template <class F, class C>
  TypeBuilder& Field(std::string name, F C::*member) {
    // C may be a base of T: naming an inherited member through T yields a pointer to the base's
    // member.
    static_assert(std::is_base_of_v<C, T>);
    type.fields.push_back(
        FieldInfo{std::move(name), FieldTraits<F>::Expected,
                  [member](Component& component, const Json& data, FieldReader& reader) {
                    return FieldTraits<F>::Read(data, static_cast<T&>(component).*member, reader);
                  },
                  [member](const Component& component) {
                    return FieldTraits<F>::Write(static_cast<const T&>(component).*member);
                  }});
    return *this;
  }

  template <class C>
  TypeBuilder& Operation(std::string name, void (C::*operation)()) {
    static_assert(std::is_base_of_v<C, T>);
    type.operations.push_back(
        OperationInfo{std::move(name), [operation](Component& component, const Json&) {
                        (static_cast<T&>(component).*operation)();
                        // Whatever argument the data gives is ignored, so this kind of call cannot
                        // fail to fit.
                        return true;
                      }});
    return *this;
  }

  template <class C, class A>
  TypeBuilder& Operation(std::string name, void (C::*operation)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Value = std::decay_t<A>;
    type.operations.push_back(
        OperationInfo{std::move(name), [operation](Component& component, const Json& argument) {
                        // A parameter such as const std::string& decays to std::string, which
                        // gives Read something to write into. The value dies when the call ends,
                        // so an operation must not keep its address.
                        Value value{};
                        if (!FieldTraits<Value>::Read(argument, value, NoReferences()))
                          return false;
                        (static_cast<T&>(component).*operation)(value);
                        return true;
                      }});
    return *this;
  }

 private:
  // Operation arguments are plain values; a reference there is refused.
  static FieldReader& NoReferences();

  // Held by reference, so the ComponentType must outlive its builder.
  ComponentType& type;
};

class RefusingFieldReader final : public FieldReader {
 public:
  void DeferReference(std::string, std::string, Resolver) override {}
};

template <class T>
FieldReader& TypeBuilder<T>::NoReferences() {
  static RefusingFieldReader reader;
  return reader;
}

}  // namespace engine
