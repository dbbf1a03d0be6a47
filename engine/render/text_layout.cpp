/*
 * Splits text at newlines, wraps each paragraph greedily to the box width, then places the
 * resulting block by alignment. Widths come from the caller's function, so this code needs no
 * font, and that function must measure at the size the text will be drawn.
 */
#include "engine/render/text_layout.hpp"

namespace engine {
namespace {

std::vector<std::string> Wrap(std::string_view paragraph, float maxWidth,
                              const std::function<float(std::string_view)>& width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const std::string_view word = paragraph.substr(start, end - start);
    std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    // The width is tested only when the line already holds text, so an overlong word is accepted
    // rather than pushing out an empty line first.
    if (!line.empty() && width(longer) > maxWidth) {
      lines.push_back(std::move(line));
      line = std::string(word);
    } else {
      line = std::move(longer);
    }
    start = end + 1;
  }
  // Runs even for an empty paragraph, so a blank line keeps its height.
  lines.push_back(std::move(line));
  return lines;
}

// 0 at the start of the box, 0.5 in the middle, 1 at the end.
float Horizontal(TextAlignment alignment) {
  // Relies on the enum listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1
  // across and 5 / 3 = 1 gives 0.5 down.
  return static_cast<float>(static_cast<int>(alignment) % 3) / 2;
}
float Vertical(TextAlignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) / 3) / 2;
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view utf8, const Rect& box, float lineHeight,
                                 TextAlignment alignment,
                                 const std::function<float(std::string_view)>& width) {
  std::vector<std::string> texts;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    for (std::string& line : Wrap(utf8.substr(start, end - start), box.width, width)) {
      texts.push_back(std::move(line));
    }
    start = end + 1;
  }
  const float blockHeight = lineHeight * static_cast<float>(texts.size());
  // A block taller than the box makes the spare height negative: middle text then spills equally
  // above and below, and lower text spills upwards.
  float y = box.y + (box.height - blockHeight) * Vertical(alignment);
  std::vector<TextLine> lines;
  for (std::string& text : texts) {
    const float x = box.x + (box.width - width(text)) * Horizontal(alignment);
    lines.push_back({std::move(text), {x, y}});
    y += lineHeight;
  }
  return lines;
}

}  // namespace engine
