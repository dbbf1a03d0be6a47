/*
 * Declares a rectangular collider that hands its outline to the shared collider code; setting the
 * size refreshes the built shape.
 */
#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<BoxCollider2D>& type);

  Vector2 Size() const { return size; }
  void SetSize(Vector2 value);

 protected:
  std::string Shapes(std::vector<LocalShape>& shapes) const override;

 private:
  Vector2 size{1, 1};
};

}  // namespace engine
