#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/text_alignment.hpp"

namespace engine {

struct TextLine {
  std::string text;
  Vector2 topLeft;
};

// Breaks text into lines that fit the box width (at spaces, and at every newline) and
// places them by the alignment. A word wider than the box gets a line of its own.
std::vector<TextLine> LayOutText(std::string_view utf8, const Rect& box, float lineHeight,
                                 TextAlignment alignment,
                                 const std::function<float(std::string_view)>& width);

}  // namespace engine
