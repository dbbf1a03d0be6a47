#include "engine/render/sdl_renderer.hpp"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/data_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/render_settings.hpp"
#include "tests/support/temp_data_folder.hpp"

namespace {

const char* const Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect width="10" height="10" fill="#f7a1b5"/></svg>)";

class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() {
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }

  TempDataFolder data{{{"art/square.svg", Square}, {"art/broken.svg", "<svg"}}};
  engine::DataFolder folder{data.Root()};
  engine::Logger log;
  std::vector<std::string> errors;
  engine::OffscreenTarget target{320, 180};
  engine::SdlRenderer renderer{target.Renderer(), folder, engine::RenderSettings::DefaultFont, log};
};

// The same art at the same size is rasterised once, however many frames draw it; every new
// size, and the mirrored art, once more.
TEST_F(SdlRendererTest, SvgIsRasterisedOncePerDrawnSize) {
  for (int frame = 0; frame < 50; ++frame) {
    renderer.DrawImage("square.svg", {10, 10, 40, 40}, {});
    renderer.DrawImage("square.svg", {60, 10, 40.2f, 39.8f}, {0.5f, 1, 1, 0.5f}, false, 30);
    renderer.EndFrame();
  }
  EXPECT_EQ(renderer.Rasterisations(), 1);
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {}, true);
  EXPECT_EQ(renderer.Rasterisations(), 2);
  renderer.DrawImage("square.svg", {10, 10, 64, 32}, {});
  EXPECT_EQ(renderer.Rasterisations(), 3);
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {});
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {}, true);
  EXPECT_EQ(renderer.Rasterisations(), 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SdlRendererTest, ArtThatCannotBeUsedIsReportedOnceAndSkipped) {
  for (const char* art : {"missing.svg", "../art/square.svg", "/etc/passwd", "broken.svg"}) {
    errors.clear();
    for (int frame = 0; frame < 3; ++frame) renderer.DrawImage(art, {0, 0, 20, 20}, {});
    ASSERT_EQ(errors.size(), 1u) << art;
    EXPECT_NE(errors[0].find(art), std::string::npos) << errors[0];
  }
  renderer.DrawImage("square.svg", {0, 0, 0, 20}, {});  // nothing to draw, nothing made
  EXPECT_EQ(renderer.Rasterisations(), 1);              // only broken.svg was tried
}

TEST_F(SdlRendererTest, TheFontHasEverySpanishCharacter) {
  TTF_Font* font = TTF_OpenFont(engine::RenderSettings::DefaultFont, 24);
  ASSERT_NE(font, nullptr);
  for (const char32_t character : U"¡¿ñÑáéíóúÁÉÍÓÚü") {
    if (character == 0) continue;
    EXPECT_NE(TTF_GlyphIsProvided32(font, character), 0) << static_cast<unsigned>(character);
  }
  TTF_CloseFont(font);
}

TEST_F(SdlRendererTest, TextIsRenderedOncePerStringSizeAndColour) {
  const engine::Rect box{0, 0, 320, 180};
  for (int frame = 0; frame < 10; ++frame) {
    // A fading label changes only its transparency.
    const float fade = 1.0f - static_cast<float>(frame) / 10;
    renderer.DrawText("¡Hola, señor!", box, 20, {1, 0, 0, fade},
                      engine::TextAlignment::MiddleCenter);
    renderer.EndFrame();
  }
  EXPECT_EQ(renderer.TextRenderings(), 1);
  renderer.DrawText("¡Hola, señor!", box, 21, {1, 0, 0, 1}, engine::TextAlignment::MiddleCenter);
  renderer.DrawText("¡Hola, señor!", box, 20, {0, 0, 1, 1}, engine::TextAlignment::MiddleCenter);
  EXPECT_EQ(renderer.TextRenderings(), 3);
  const engine::Vector2 two = renderer.MeasureText("¿Qué?\nAdiós", 20);
  const engine::Vector2 one = renderer.MeasureText("¿Qué?", 20);
  EXPECT_GT(one.x, 0);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
