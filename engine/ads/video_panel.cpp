/*
 * Draws the test video from filled rectangles and text, using only the elapsed time and the output
 * size. Lengths are multiples of a unit, the smaller of a sixteenth of the width and a ninth of
 * the height, so the layout keeps its proportions on screens of other shapes. SkipControl alone
 * decides where the button sits, for drawing and for the service's touch test, so the two agree.
 */
#include "engine/ads/video_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr Color Backdrop{0.07f, 0.06f, 0.10f, 0.96f};
constexpr Color Stage{0.16f, 0.14f, 0.22f, 1};
constexpr Color Label{1.0f, 0.957f, 0.878f, 1};       // vanilla
constexpr Color SkipFace{0.353f, 0.227f, 0.133f, 1};  // outline brown
constexpr std::array<Color, 5> Hoppers{{
    {0.969f, 0.631f, 0.710f, 1},  // strawberry
    {0.659f, 0.902f, 0.812f, 1},  // mint
    {1.0f, 0.957f, 0.878f, 1},    // vanilla
    {0.851f, 0.627f, 0.357f, 1},  // waffle
    {0.561f, 0.827f, 1.0f, 1},    // sky
}};

}  // namespace

int VideoPanel::SecondsLeft() const {
  // Rounds up: of 5 seconds, 0.2 elapsed still shows 5 and 4.3 shows 1. A late frame at 5.4 would
  // give 0 and is held at 1. The inner maximum keeps the upper bound from falling below the lower,
  // which std::clamp requires.
  return std::clamp(static_cast<int>(std::ceil(length - elapsed)), 1,
                    std::max(1, static_cast<int>(std::ceil(length))));
}

Rect VideoPanel::SkipControl(Vector2 screenSize) {
  // At 1280x720 the unit is 80, so the control is 256 by 88 and, with a margin of 40, its corner
  // lies at (984, 592).
  const float unit = std::min(screenSize.x / 16, screenSize.y / 9);
  const Rect control{0, 0, unit * 3.2f, unit * 1.1f};
  return {screenSize.x - control.width - unit * 0.5f, screenSize.y - control.height - unit * 0.5f,
          control.width, control.height};
}

void VideoPanel::DrawOnScreen(Renderer& renderer) {
  const Vector2 size = renderer.OutputSize();
  const float unit = std::min(size.x / 16, size.y / 9);
  // Later shapes cover earlier ones, so the backdrop has to be drawn first and labels after their
  // boxes.
  renderer.FillRect({0, 0, size.x, size.y}, Backdrop);

  const Rect stage{size.x / 2 - unit * 5, size.y / 2 - unit * 3, unit * 10, unit * 5.5f};
  renderer.FillRect(stage, Stage);
  DrawAnimation(renderer, stage);
  renderer.DrawText("Vídeo de prueba", {stage.x, stage.y - unit * 1.2f, stage.width, unit},
                    unit * 0.6f, Label, TextAlignment::MiddleCenter);

  const Rect countdown{unit * 0.5f, unit * 0.5f, unit * 1.2f, unit * 1.2f};
  renderer.FillRect(countdown, SkipFace);
  renderer.DrawText(std::to_string(SecondsLeft()), countdown, unit * 0.8f, Label,
                    TextAlignment::MiddleCenter);

  const Rect skip = SkipControl(size);
  renderer.FillRect(skip, SkipFace);
  renderer.DrawText("Saltar", skip, unit * 0.6f, Label, TextAlignment::MiddleCenter);
}

// A row of pastel blocks hopping one after another, like a little wave.
void VideoPanel::DrawAnimation(Renderer& renderer, const Rect& stage) const {
  // In ninths of the stage, the fifth block starts at 1 + 1.6 * 4 = 7.4 and ends at 8.4, so the
  // row stays inside.
  const float block = stage.width / 9;
  const float ground = stage.y + stage.height * 0.8f;
  for (std::size_t i = 0; i < Hoppers.size(); ++i) {
    // Each block trails the one before by 0.7 radians, which at 5 radians a second is 0.14
    // seconds. Cutting off the sine's negative half leaves a block on the ground between hops.
    const float phase = static_cast<float>(elapsed) * 5 - static_cast<float>(i) * 0.7f;
    const float hop = std::max(0.0f, std::sin(phase)) * block * 1.5f;
    const float x = stage.x + block * (1 + 1.6f * static_cast<float>(i));
    renderer.FillRect({x, ground - block - hop, block, block}, Hoppers[i]);
  }
  renderer.FillRect({stage.x + block * 0.5f, ground, stage.width - block, block * 0.15f}, Label);
}

}  // namespace engine
