/*
 * Stands in for a real renderer in tests: drawing calls are appended to a list in the order they
 * arrive, so a test can check order, position and colour without a window.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.hpp"

namespace ui_test {

// Keeps every drawing call instead of drawing.
class RecordingRenderer : public engine::Renderer {
 public:
  struct Call {
    std::string kind;     // "image", "fill" or "text"
    std::string content;  // art name or text
    engine::Rect area;
    engine::Color color;
    float pixelSize = 0;
    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
  };

  explicit RecordingRenderer(engine::Vector2 size = {1280, 720}) : size(size) {}

  engine::Vector2 OutputSize() const override { return size; }
  void DrawImage(std::string_view art, const engine::Rect& destination, engine::Color tint, bool,
                 float) override {
    // Only four fields are given, so pixelSize stays 0 and alignment MiddleCenter; the unnamed
    // bool and float are not kept.
    calls.push_back({"image", std::string(art), destination, tint});
  }
  void FillRect(const engine::Rect& area, engine::Color color) override {
    calls.push_back({"fill", "", area, color});
  }
  void DrawText(std::string_view utf8, const engine::Rect& box, float pixelSize,
                engine::Color color, engine::TextAlignment alignment) override {
    calls.push_back({"text", std::string(utf8), box, color, pixelSize, alignment});
  }
  // Counts bytes at half the font size each: "half" at 20 measures 4 × 20 / 2 = 40 wide.
  engine::Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    return {static_cast<float>(utf8.size()) * pixelSize / 2, pixelSize};
  }

  // Returns the first match, or null. The pointer aims into calls, so it must not be used after
  // further drawing or a clear.
  const Call* Find(std::string_view content) const {
    for (const Call& call : calls) {
      if (call.content == content) return &call;
    }
    return nullptr;
  }

  engine::Vector2 size;
  std::vector<Call> calls;
};

}  // namespace ui_test
