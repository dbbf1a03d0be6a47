#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/step_positions.hpp"

namespace engine {

// Art from data/art/ drawn in the world at its object's position, mirrored when the object
// faces left, hidden with the object.
class SpriteRenderer : public Component {
 public:
  std::string Sprite;  // file name in data/art/, SVG or PNG
  Color Tint;
  bool FlipX = false;
  std::string SortingLayer = "Default";
  int OrderInLayer = 0;
  Vector2 Size{1, 1};  // world units, before the object's scale
  // When set, the art repeats across Size in copies of about this size (world units), fitted
  // so that whole copies cover it: one sprite draws a strip of ground.
  Vector2 Tile{0, 0};

  // Copies across and down: one each unless tiled.
  int TilesAcross() const;
  int TilesDown() const;

  SpriteRenderer();
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  // Draw order among sprites of the same layer and order: first made, first drawn.
  long CreationSequence() const { return creationSequence; }

  // Kept by the drawing between physics steps.
  StepPositions& Steps() { return steps; }

 protected:
  void OnEnable() override { steps.Forget(); }

 private:
  long creationSequence;
  StepPositions steps;
};

}  // namespace engine
