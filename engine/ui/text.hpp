/*
 * Holds a label's string and look; drawing is const and takes the scale and fade from the caller,
 * so one label can be drawn at different output sizes without changing its fields.
 */
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/text_alignment.hpp"

namespace engine {

// A UTF-8 label drawn inside its object's rectangle.
class Text : public Component {
 public:
  std::string Value;
  float FontSize = 32;  // reference pixels
  engine::Color Color{0.2f, 0.2f, 0.2f, 1};
  TextAlignment Alignment = TextAlignment::MiddleCenter;

  static void Describe(TypeBuilder<Text>& type);

  void SetText(std::string value) { Value = std::move(value); }

  // `scale` multiplies only the font size; `area` is passed on as it is.
  void Draw(Renderer& renderer, const Rect& area, float scale, float alpha) const;
};

}  // namespace engine
