#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Draws the overlays it holds above every other screen drawable, in the order added.
class OverlayLayer final : public Component, public ScreenDrawable {
 public:
  static constexpr int OnTop = 1 << 20;

  void Add(ScreenDrawable& overlay) { overlays.push_back(&overlay); }
  void Remove(ScreenDrawable& overlay) { std::erase(overlays, &overlay); }
  bool IsEmpty() const { return overlays.empty(); }

  int DrawOrder() const override { return OnTop; }
  void DrawOnScreen(Renderer& renderer) override {
    for (ScreenDrawable* overlay : overlays) overlay->DrawOnScreen(renderer);
  }

 private:
  std::vector<ScreenDrawable*> overlays;
};

}  // namespace engine
