/*
 * Stands in for a real output so tests can look at what was drawn. Images are stored with all
 * their arguments, texts only as strings, and fills are just counted. Nothing is reset between
 * draws, so a test that wants a single frame clears the list first.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace render_test {

// Keeps every image drawn, in order, at a fixed output size.
class RecordingRenderer final : public engine::Renderer {
 public:
  struct Image {
    std::string art;
    engine::Rect destination;
    engine::Color tint;
    bool flipX;
    float angle;
  };

  explicit RecordingRenderer(engine::Vector2 size = {1280, 720}) : size(size) {}

  engine::Vector2 OutputSize() const override { return size; }
  void DrawImage(std::string_view art, const engine::Rect& destination, engine::Color tint,
                 bool flipX, float angleDegrees) override {
    // The string_view is copied into a string because the caller's characters may be gone by the
    // time a test reads the list.
    images.push_back({std::string(art), destination, tint, flipX, angleDegrees});
  }
  void FillRect(const engine::Rect&, engine::Color) override { ++fills; }
  void DrawText(std::string_view utf8, const engine::Rect&, float, engine::Color,
                engine::TextAlignment) override {
    texts.emplace_back(utf8);
  }
  engine::Vector2 MeasureText(std::string_view, float) override { return {}; }

  std::vector<std::string> Arts() const {
    std::vector<std::string> arts;
    for (const Image& image : images) arts.push_back(image.art);
    return arts;
  }

  engine::Vector2 size;
  std::vector<Image> images;
  std::vector<std::string> texts;
  int fills = 0;
};

}  // namespace render_test
