#pragma once

#include "engine/physics/collider2d.hpp"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

template <>
struct FieldTraits<CapsuleDirection2D> {
  static constexpr const char* Expected = "\"Vertical\" or \"Horizontal\"";
  static bool Read(const Json& j, CapsuleDirection2D& out, FieldReader&);
  static Json Write(CapsuleDirection2D value) {
    return value == CapsuleDirection2D::Vertical ? "Vertical" : "Horizontal";
  }
};

// A box with round ends: `size` is the whole extent, the ends are half circles across the
// shorter side.
class CapsuleCollider2D : public Collider2D {
 public:
  static void Describe(TypeBuilder<CapsuleCollider2D>& type);

  Vector2 Size() const { return size; }
  void SetSize(Vector2 value);
  CapsuleDirection2D Direction() const { return direction; }
  void SetDirection(CapsuleDirection2D value);

 protected:
  std::string Shapes(std::vector<LocalShape>& shapes) const override;

 private:
  Vector2 size{0.5f, 1};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
