#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Art from data/art/ stretched over its object's rectangle, or a plain colour without art.
class Image : public Component {
 public:
  std::string Art;
  engine::Color Color;

  static void Describe(TypeBuilder<Image>& type);

  // `tint` and `art` let a button show its state's look through the image.
  void Draw(Renderer& renderer, const Rect& area, engine::Color tint, const std::string& art) const;
};

}  // namespace engine
