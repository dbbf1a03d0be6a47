#pragma once

#include "engine/math/vector2.hpp"

class b2Body;

namespace engine {

class Transform;

// Keeps one Box2D body and one object's transform in step: the body follows the transform
// when something else moved it, and the transform follows the body after a step. Facing
// (180 degrees about the vertical axis) mirrors the body's frame, so its angle is negated.
class BodyPose {
 public:
  struct Pose {
    Vector2 position;
    float angle = 0;  // radians, in Box2D's sense
    bool mirrored = false;
  };

  static Pose Read(const Transform& transform);

  // Puts the body where the transform is.
  void Place(b2Body& body, const Transform& transform);
  // Whether the transform is no longer where the body last put it or was put.
  bool Moved(const Transform& transform) const;
  void WriteBack(const b2Body& body, Transform& transform);
  bool Mirrored() const { return last.mirrored; }

 private:
  Pose last;
};

}  // namespace engine
