/*
 * Stands in for a real renderer by turning each image, rectangle and text call into an entry of
 * one list. The class never empties that list, so calls from several frames pile up unless the
 * test clears it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

// Keeps every drawing call, in order, for tests to look at.
class RecordingRenderer final : public engine::Renderer {
 public:
  struct Call {
    std::string what;     // "image", "rect" or "text"
    std::string content;  // the art or the text
    engine::Rect area;
    engine::Color color;
    float angle = 0;
  };

  explicit RecordingRenderer(engine::Vector2 size = {1280, 720}) : size(size) {}

  engine::Vector2 OutputSize() const override { return size; }
  // The unnamed bool is dropped, so a Call does not show how it was set.
  void DrawImage(std::string_view art, const engine::Rect& destination, engine::Color tint, bool,
                 float angleDegrees) override {
    calls.push_back({"image", std::string(art), destination, tint, angleDegrees});
  }
  void FillRect(const engine::Rect& area, engine::Color color) override {
    calls.push_back({"rect", "", area, color});
  }
  // Pixel size and alignment are not kept, and the angle stays 0.
  void DrawText(std::string_view utf8, const engine::Rect& box, float, engine::Color color,
                engine::TextAlignment) override {
    calls.push_back({"text", std::string(utf8), box, color});
  }
  engine::Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    // Width follows from the byte count alone, with no font involved: "Play" at size 20 measures 4
    // * 20 / 2 = 40 by 20. A character of several UTF-8 bytes counts several times.
    return {static_cast<float>(utf8.size()) * pixelSize / 2, pixelSize};
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Call& call : calls) {
      if (call.what == "text") texts.push_back(call.content);
    }
    return texts;
  }

  engine::Vector2 size;
  std::vector<Call> calls;
};
