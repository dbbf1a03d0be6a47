/*
 * Checks how text is broken into lines and where each line is placed in its box. LayOutText gets
 * the measuring function as an argument, so Width can replace a real font and the expected
 * positions follow from simple sums.
 */
#include "engine/render/text_layout.hpp"

#include <gtest/gtest.h>

namespace {

using engine::TextAlignment;
using engine::Vector2;

// Ten pixels a byte, lines twenty high.
float Width(std::string_view text) { return 10.0f * static_cast<float>(text.size()); }

struct Placement {
  TextAlignment alignment;
  Vector2 topLeft;
};

// "abcd" (40 x 20) in a 100 x 60 box at (10, 20).
TEST(TextLayout, TheNineAlignmentsPlaceTheLineInTheBox) {
  for (const Placement& p : {Placement{TextAlignment::UpperLeft, {10, 20}},
                             Placement{TextAlignment::UpperCenter, {40, 20}},
                             Placement{TextAlignment::UpperRight, {70, 20}},
                             Placement{TextAlignment::MiddleLeft, {10, 40}},
                             Placement{TextAlignment::MiddleCenter, {40, 40}},
                             Placement{TextAlignment::MiddleRight, {70, 40}},
                             Placement{TextAlignment::LowerLeft, {10, 60}},
                             Placement{TextAlignment::LowerCenter, {40, 60}},
                             Placement{TextAlignment::LowerRight, {70, 60}}}) {
    // The line leaves 100 - 40 = 60 free across and 60 - 20 = 40 down. Left, centre and right add
    // 0, 30 or 60 to x = 10; upper, middle and lower add 0, 20 or 40 to y = 20.
    const auto lines = engine::LayOutText("abcd", {10, 20, 100, 60}, 20, p.alignment, Width);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].topLeft, p.topLeft) << static_cast<int>(p.alignment);
  }
}

struct Wrapping {
  const char* text;
  std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtSpacesAndNewlinesInsideTheBoxWidth) {
  // The box holds 8 bytes. "dos tres" is exactly 80 wide and still fits, while "uno dos tres" at
  // 120 breaks at its last possible space. "larguísimo" is 110 wide, as í takes two bytes, and
  // stays whole because it has no space. An empty line is kept, and empty text gives one empty
  // line.
  for (const Wrapping& w : {Wrapping{"uno dos tres", {"uno dos", "tres"}},
                            Wrapping{"uno\ndos tres", {"uno", "dos tres"}},
                            Wrapping{"larguísimo x", {"larguísimo", "x"}},
                            Wrapping{"a\n\nb", {"a", "", "b"}}, Wrapping{"", {""}}}) {
    std::vector<std::string> got;
    for (const auto& line :
         engine::LayOutText(w.text, {0, 0, 80, 100}, 20, TextAlignment::UpperLeft, Width)) {
      got.push_back(line.text);
    }
    EXPECT_EQ(got, w.lines) << w.text;
  }
  // The block of lines is centred as a whole.
  const auto lines =
      engine::LayOutText("uno dos tres", {0, 0, 80, 100}, 20, TextAlignment::MiddleCenter, Width);
  // Two lines are 40 high, so the block starts at (100 - 40) / 2 = 30. Across, each line is
  // centred by its own width: 70 wide starts at 5, 40 wide at 20.
  EXPECT_EQ(lines[0].topLeft, Vector2(5, 30));
  EXPECT_EQ(lines[1].topLeft, Vector2(20, 50));
}

}  // namespace
