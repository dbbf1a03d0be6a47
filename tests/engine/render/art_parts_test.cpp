/*
 * Checks how an image is split into one opaque core rectangle and further rim rectangles. Shapes
 * written as rows of characters are painted onto a surface and split, and then each pixel is
 * compared with the rectangles that cover it. Drawing the parts one after another would otherwise
 * drop pixels or blend them twice.
 */
#include "engine/render/art_parts.hpp"

#include <SDL_surface.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '.' fully transparent, '+' see-through, '#' opaque.
SDL_Surface* Paint(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and none may be shorter than
  // it.
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may exceed width * 4, so the step to row y is made on bytes
    // before the cast.
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const Uint32 alpha = rows[y][x] == '#' ? 0xff : rows[y][x] == '+' ? 0x80 : 0;
      row[x] = (alpha << 24) | 0x336699;
    }
  }
  return surface;
}

// The right and bottom edges are exclusive: an empty rectangle holds no pixel, and neighbours that
// share an edge do not overlap.
bool Inside(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

struct Shape {
  const char* name;
  std::vector<std::string> rows;
  bool opaque;
  int coreArea;  // 0: no core of its own
};

class ArtPartsTest : public ::testing::TestWithParam<Shape> {};

// Every visible pixel lies in exactly one part, the core holds only opaque pixels, and its
// rows are never a multiple of 16 bytes.
TEST_P(ArtPartsTest, PartsCoverTheVisiblePixelsOnce) {
  const Shape& shape = GetParam();
  // The test owns the surface. The checks use EXPECT, which does not leave the test, so a failed
  // one still reaches the free at the end.
  SDL_Surface* surface = Paint(shape.rows);
  const engine::ArtParts parts = engine::FindArtParts(*surface);
  EXPECT_EQ(parts.opaque, shape.opaque);
  EXPECT_EQ(parts.core.w * parts.core.h, shape.coreArea);
  if (parts.core.w > 0) {
    // A pixel takes 4 bytes, so a width of 4 would give rows of 16. The solid 4 by 4 shape
    // therefore has a core of 3 by 4 = 12, and one column goes to the rim.
    EXPECT_NE(parts.core.w % 4, 0);
  }
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const char pixel = shape.rows[y][x];
      int covering = Inside(parts.core, x, y) ? 1 : 0;
      if (covering) {
        EXPECT_EQ(pixel, '#') << x << "," << y;
      }
      for (const SDL_Rect& part : parts.rim) covering += Inside(part, x, y) ? 1 : 0;
      EXPECT_LE(covering, 1) << x << "," << y;
      // A transparent pixel may lie in a rim part or in none.
      if (pixel != '.') {
        EXPECT_EQ(covering, 1) << x << "," << y;
      }
    }
  }
  SDL_FreeSurface(surface);
}

// The core of "Ball" is its middle block of 6 by 4 = 24, and that of "Ring" is two rows without
// their end pixels, 7 by 2 = 14. A lone opaque pixel gets no core.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ArtPartsTest,
    ::testing::Values(
        Shape{"Empty", {"....", "...."}, false, 0},
        Shape{"Solid", {"#####", "#####", "#####"}, true, 15},
        Shape{"SolidFourWide", {"####", "####", "####", "####"}, true, 12},
        Shape{"SeeThroughOnly", {"..+..", ".+++.", "..+.."}, false, 0},
        Shape{"Ball",
              {"...++...", "..####..", ".######.", "+######+", "+######+", ".######.", "..####..",
               "...++..."},
              false,
              24},
        Shape{"SmallCoreIsNotWorthApart", {"#.......", "........", "......++"}, false, 0},
        Shape{
            "Ring", {"+#######+", "#########", "##.....##", "#########", "+#######+"}, false, 14}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
