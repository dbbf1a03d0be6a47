/*
 * Runs the SDL renderer against an offscreen target and checks what it caches, what it reports and
 * which pixels it produces. The fixture writes three SVG files, one of them broken, and gathers
 * logged errors, so a test can also require that there were none. The caching tests read the
 * renderer's own counters, while the pixel test paints the same scene on a second target with
 * plain SDL calls and compares the two.
 */
#include "engine/render/sdl_renderer.hpp"

#include <SDL_image.h>
#include <SDL_render.h>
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

// An opaque disc under a see-through band, on a transparent margin.
const char* const Ball = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <circle cx="20" cy="20" r="17" fill="#e94f64"/>
  <rect x="2" y="28" width="36" height="8" fill="#3366ff" fill-opacity="0.5"/></svg>)";

// The order of the members matters: folder needs data, and renderer is built from target, folder
// and log, so it comes after them and is destroyed before them.
class SdlRendererTest : public ::testing::Test {
 protected:
  SdlRendererTest() {
    log.AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }

  TempDataFolder data{
      {{"art/square.svg", Square}, {"art/broken.svg", "<svg"}, {"art/ball.svg", Ball}}};
  engine::DataFolder folder{data.Root()};
  engine::Logger log;
  std::vector<std::string> errors;
  // PaintBackground and Pixels have this size written into them, so the numbers must change
  // together.
  engine::OffscreenTarget target{320, 180};
  engine::SdlRenderer renderer{target.Renderer(), folder, engine::RenderSettings::DefaultFont, log};
};

// The same art at the same size is rasterised once, however many frames draw it; every new
// size, and the mirrored art, once more.
TEST_F(SdlRendererTest, SvgIsRasterisedOncePerDrawnSize) {
  for (int frame = 0; frame < 50; ++frame) {
    renderer.DrawImage("square.svg", {10, 10, 40, 40}, {});
    // 40.2 x 39.8 rounds to 40 x 40 and shares the raster of the line above. Position, tint and
    // angle are applied while drawing and need no raster of their own.
    renderer.DrawImage("square.svg", {60, 10, 40.2f, 39.8f}, {0.5f, 1, 1, 0.5f}, false, 30);
    renderer.EndFrame();
  }
  EXPECT_EQ(renderer.Rasterisations(), 1);
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {}, true);
  EXPECT_EQ(renderer.Rasterisations(), 2);
  renderer.DrawImage("square.svg", {10, 10, 64, 32}, {});
  EXPECT_EQ(renderer.Rasterisations(), 3);
  // Both earlier versions must still be there after the 64 x 32 one was made, so the count stays
  // at 3.
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {});
  renderer.DrawImage("square.svg", {10, 10, 40, 40}, {}, true);
  EXPECT_EQ(renderer.Rasterisations(), 3);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SdlRendererTest, ArtThatCannotBeUsedIsReportedOnceAndSkipped) {
  // One name for each way to fail: no such file, a path that climbs out of the folder, an absolute
  // path, and a file that is not valid SVG.
  for (const char* art : {"missing.svg", "../art/square.svg", "/etc/passwd", "broken.svg"}) {
    errors.clear();
    for (int frame = 0; frame < 3; ++frame) renderer.DrawImage(art, {0, 0, 20, 20}, {});
    ASSERT_EQ(errors.size(), 1u) << art;
    EXPECT_NE(errors[0].find(art), std::string::npos) << errors[0];
  }
  renderer.DrawImage("square.svg", {0, 0, 0, 20}, {});  // nothing to draw, nothing made
  EXPECT_EQ(renderer.Rasterisations(), 1);              // only broken.svg was tried
}

// Blending is off so that the colours land exactly as given on both targets. The two halves meet
// at y = 90, which lets art placed across that line be blended over both colours.
void PaintBackground(SDL_Renderer& renderer) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer, 20, 200, 90, 255);
  SDL_RenderClear(&renderer);
  SDL_SetRenderDrawColor(&renderer, 250, 240, 10, 255);
  const SDL_Rect half{0, 90, 320, 90};
  SDL_RenderFillRect(&renderer, &half);
}

std::vector<Uint32> Pixels(SDL_Renderer& renderer) {
  std::vector<Uint32> pixels(320 * 180);
  // The last argument is the length of a row in bytes, 320 pixels of 4 bytes. A null rectangle
  // reads the whole target.
  SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4);
  return pixels;
}

// Unturned art is copied by parts; the picture must be the one blending the whole art gives.
TEST_F(SdlRendererTest, ArtCopiedByPartsLooksLikeTheWholeArtBlended) {
  struct Case {
    float x, y;
    engine::Color tint;
    bool flipX;
  };
  // The positions cover art across the colour change at y = 90, off the left and bottom edges
  // (-15, 160) and off the right and top edges (290, -12), combined with tints, transparency and
  // mirroring.
  const Case cases[] = {
      {10, 10, {1, 1, 1, 1}, false},    {33, 71, {1, 1, 1, 1}, true},
      {-15, 160, {1, 1, 1, 1}, false},  {101, 77, {1, 0.5f, 0.25f, 1}, false},
      {202, 70, {1, 1, 1, 0.5f}, true}, {290, -12, {0.2f, 0.9f, 1, 0.7f}, false},
  };
  engine::OffscreenTarget reference{320, 180};
  SDL_RWops* stream = SDL_RWFromConstMem(Ball, static_cast<int>(std::string(Ball).size()));
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, 40, 40);
  // Loading an SVG this way leaves the stream open, so it is closed here, before the assertion can
  // leave the test.
  SDL_RWclose(stream);
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* ball = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  SDL_Texture* whole = SDL_CreateTextureFromSurface(&reference.Renderer(), ball);
  SDL_FreeSurface(ball);
  SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
  for (const Case& c : cases) {
    PaintBackground(target.Renderer());
    renderer.DrawImage("ball.svg", {c.x, c.y, 40, 40}, c.tint, c.flipX);
    PaintBackground(reference.Renderer());
    // Colour parts are rounded to the nearest byte, 0.5 to 128 and 0.25 to 64. Cutting off the
    // fraction would give 127 and 63, and the comparison below allows no difference at all.
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(value * 255)); };
    SDL_SetTextureColorMod(whole, byte(c.tint.r), byte(c.tint.g), byte(c.tint.b));
    SDL_SetTextureAlphaMod(whole, byte(c.tint.a));
    // The positions in the cases are whole numbers, so the casts lose nothing.
    const SDL_Rect to{static_cast<int>(c.x), static_cast<int>(c.y), 40, 40};
    SDL_RenderCopyEx(&reference.Renderer(), whole, nullptr, &to, 0, nullptr,
                     c.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    EXPECT_EQ(Pixels(target.Renderer()), Pixels(reference.Renderer()))
        << "at " << c.x << "," << c.y << " alpha " << c.tint.a << " mirrored " << c.flipX;
  }
  // The texture belongs to the reference renderer and has to go before that target is destroyed at
  // the end of the test.
  SDL_DestroyTexture(whole);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SdlRendererTest, TheFontHasEverySpanishCharacter) {
  TTF_Font* font = TTF_OpenFont(engine::RenderSettings::DefaultFont, 24);
  ASSERT_NE(font, nullptr);
  for (const char32_t character : U"¡¿ñÑáéíóúÁÉÍÓÚü") {
    // Looping over a string literal also visits its closing zero, which is no character to look
    // up.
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
  // Ten frames with alpha from 1 down to 0.1 share one rendering. Size 21 and the blue text below
  // each need a new one, which makes 3.
  EXPECT_EQ(renderer.TextRenderings(), 1);
  renderer.DrawText("¡Hola, señor!", box, 21, {1, 0, 0, 1}, engine::TextAlignment::MiddleCenter);
  renderer.DrawText("¡Hola, señor!", box, 20, {0, 0, 1, 1}, engine::TextAlignment::MiddleCenter);
  EXPECT_EQ(renderer.TextRenderings(), 3);
  const engine::Vector2 two = renderer.MeasureText("¿Qué?\nAdiós", 20);
  const engine::Vector2 one = renderer.MeasureText("¿Qué?", 20);
  EXPECT_GT(one.x, 0);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_GT(renderer.MeasureText("¿Qué?", 40).x, one.x);  // widths are kept per size
  EXPECT_TRUE(errors.empty());
}

}  // namespace
