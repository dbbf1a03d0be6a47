/*
 * Records draw calls as plain values and later replays them in the same order on a renderer. All
 * three kinds share one Command struct, and fields a kind does not use keep fixed values, so
 * SameAs can compare two frames member by member.
 */
#include "engine/render/draw_list.hpp"

namespace engine {

void DrawList::DrawImage(std::string_view art, const Rect& destination, Color tint, bool flipX,
                         float angleDegrees) {
  // The text is copied, as the view may not outlive the call. The last value lands in number, here
  // the angle.
  commands.push_back({Kind::Image, std::string(art), destination, tint, flipX, angleDegrees});
}

void DrawList::FillRect(const Rect& area, Color color) {
  commands.push_back({Kind::Fill, {}, area, color});
}

void DrawList::DrawText(std::string_view utf8, const Rect& box, float pixelSize, Color color,
                        TextAlignment alignment) {
  // The false only fills flipX, so that pixelSize reaches number.
  commands.push_back({Kind::Text, std::string(utf8), box, color, false, pixelSize, alignment});
}

void DrawList::PlayOn(Renderer& renderer) const {
  for (const Command& command : commands) {
    switch (command.kind) {
      case Kind::Image:
        renderer.DrawImage(command.text, command.area, command.color, command.flipX,
                           command.number);
        break;
      case Kind::Fill:
        renderer.FillRect(command.area, command.color);
        break;
      case Kind::Text:
        renderer.DrawText(command.text, command.area, command.number, command.color,
                          command.alignment);
        break;
    }
  }
}

}  // namespace engine
