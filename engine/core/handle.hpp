#pragma once

#include <memory>

namespace engine {

// A reference to an object or component that turns null once its target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
    if (target) {
      raw = target;
      life = target->weak_from_this();
    }
  }

  T* Get() const { return life.expired() ? nullptr : raw; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* raw = nullptr;
  std::weak_ptr<const void> life;
};

}  // namespace engine
