#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// What a field needs from the loader while it reads itself from data.
class FieldReader {
 public:
  // Resolves the reference once every object of the scene or template exists. The
  // resolver gets the object at the path and the component type named in data (may be
  // empty); it returns an error text, empty when it took the reference.
  using Resolver = std::function<std::string(GameObject& target, std::string_view componentType)>;
  virtual void DeferReference(std::string path, std::string componentType, Resolver resolve) = 0;

 protected:
  ~FieldReader() = default;
};

}  // namespace engine
