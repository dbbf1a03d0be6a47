/*
 * An RGBA colour that starts as opaque white, which leaves other colours unchanged when
 * multiplied; nothing clamps, so Lerp runs past its ends when t leaves 0..1.
 */
#pragma once

namespace engine {

// Four float channels, 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
};

}  // namespace engine
