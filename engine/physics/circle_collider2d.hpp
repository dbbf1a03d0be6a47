/*
 * Declares a collider made of one circle, with its radius in the object's own units before
 * scaling.
 */
#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<CircleCollider2D>& type);

  float Radius() const { return radius; }
  void SetRadius(float value);

 protected:
  std::string Shapes(std::vector<LocalShape>& shapes) const override;

 private:
  float radius = 0.5f;
};

}  // namespace engine
