#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

// A list of handlers bound to objects. Adding appends, removing takes out the last equal
// handler (same object, same operation), raising calls them in the order they were added.
// A handler whose object has been destroyed is never called.
template <class... Args>
class Event {
 public:
  template <class C>
  void Add(C* owner, void (C::*operation)(Args...)) {
    handlers.push_back(MakeHandler(owner, operation));
  }

  template <class C>
  void Remove(C* owner, void (C::*operation)(Args...)) {
    const Handler wanted = MakeHandler(owner, operation);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
      if (it->SameAs(wanted)) {
        handlers.erase(std::next(it).base());
        return;
      }
    }
  }

  // Handlers added or removed while raising take effect from the next raise.
  void Raise(Args... args) {
    std::erase_if(handlers, [](const Handler& h) { return h.Gone(); });
    const std::vector<Handler> snapshot = handlers;
    for (const Handler& handler : snapshot) {
      if (!handler.Gone()) handler.call(args...);
    }
  }

  bool HasHandlers() const {
    for (const Handler& handler : handlers) {
      if (!handler.Gone()) return true;
    }
    return false;
  }
  void Clear() { handlers.clear(); }

 private:
  struct Handler {
    const void* owner = nullptr;
    const std::type_info* operationType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> operationBytes{};
    bool tracksLife = false;
    std::weak_ptr<const void> life;
    std::function<void(Args...)> call;

    bool Gone() const { return tracksLife && life.expired(); }
    bool SameAs(const Handler& other) const {
      return owner == other.owner && *operationType == *other.operationType &&
             operationBytes == other.operationBytes;
    }
  };

  template <class C>
  static Handler MakeHandler(C* owner, void (C::*operation)(Args...)) {
    static_assert(sizeof(operation) <= sizeof(Handler::operationBytes));
    Handler handler;
    handler.owner = owner;
    handler.operationType = &typeid(operation);
    std::memcpy(handler.operationBytes.data(), &operation, sizeof(operation));
    if constexpr (requires { owner->weak_from_this(); }) {
      handler.tracksLife = true;
      handler.life = owner->weak_from_this();
    }
    handler.call = [owner, operation](Args... args) { (owner->*operation)(args...); };
    return handler;
  }

  std::vector<Handler> handlers;
};

}  // namespace engine
