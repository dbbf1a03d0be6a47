#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

// A frame's drawing written down instead of done, so that a frame that would draw exactly
// what the last one drew need not be drawn (or presented) again.
class DrawList final : public Renderer {
 public:
  // Sizes and text measures come from the renderer the list will be played on.
  explicit DrawList(Renderer& target) : target(target) {}

  Vector2 OutputSize() const override { return target.OutputSize(); }
  void DrawImage(std::string_view art, const Rect& destination, Color tint, bool flipX,
                 float angleDegrees) override;
  void FillRect(const Rect& area, Color color) override;
  void DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color color,
                TextAlignment alignment) override;
  Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    return target.MeasureText(utf8, pixelSize);
  }

  void PlayOn(Renderer& renderer) const;
  bool SameAs(const DrawList& other) const { return commands == other.commands; }

 private:
  enum class Kind { Image, Fill, Text };
  struct Command {
    Kind kind;
    std::string text;  // art or UTF-8 text
    Rect area;
    Color color;
    bool flipX = false;
    float number = 0;  // angle or pixel size
    TextAlignment alignment = TextAlignment::UpperLeft;

    bool operator==(const Command&) const = default;
  };

  Renderer& target;
  std::vector<Command> commands;
};

}  // namespace engine
