#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {

// Where a class keeps its one instance. The first live instance wins; a later one
// destroys its own object. An instance whose object is gone counts as absent.
template <class T>
class SingletonSlot {
 public:
  T* Get() const { return instance.Get(); }

  // True when `candidate` is now the instance.
  bool Claim(T& candidate) {
    if (T* current = instance.Get()) {
      if (current != &candidate) candidate.GetGameObject().Destroy();
      return current == &candidate;
    }
    instance = &candidate;
    return true;
  }

 private:
  Handle<T> instance;
};

}  // namespace engine
