/*
 * Feeds finger changes to TouchScreen and checks the phase, position and delta that each frame
 * shows. Down, Move and Up are judged at once against what was fed before, but become visible only
 * through BeginFrame. A table walks finger 0 through whole gestures; the other tests cover refused
 * changes and several fingers at once.
 */
#include "engine/input/touch_screen.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Feed {
  char change;  // 'd'own, 'm'ove, 'u'p, 'c'ancel
  Vector2 at;
};

// What finger 0 looks like in one frame, after that frame's feeds; nullopt: no touch.
struct Frame {
  std::vector<Feed> feeds;
  // When this is empty the finger must be gone, and the position and delta of the row are not
  // looked at.
  std::optional<TouchPhase> phase;
  Vector2 position;
  Vector2 delta;
};

struct PhaseCase {
  std::string name;
  std::vector<Frame> frames;
};

// Any letter other than 'd' and 'm' lifts the finger, and 'c' makes that lift a cancel. A failed
// ASSERT leaves only this helper, so the calling test goes on.
void FeedAll(TouchScreen& screen, const std::vector<Feed>& feeds) {
  for (const Feed& feed : feeds) {
    const bool fed = feed.change == 'd'   ? screen.Down(0, feed.at)
                     : feed.change == 'm' ? screen.Move(0, feed.at)
                                          : screen.Up(0, feed.at, feed.change == 'c');
    ASSERT_TRUE(fed);
  }
}

TEST(TouchScreen, PhasesFollowTheFingerFrameByFrame) {
  using P = TouchPhase;
  // The delta spans the whole frame: moves to (15, 20) and (18, 24) after (10, 20) give (8, 4),
  // not the (3, 4) of the last step. A frame shows one phase per finger, so a tap within one frame
  // is spread over two, and a press fed together with a lift shows one frame later.
  const std::vector<PhaseCase> cases = {
      {"press, hold, move, lift",
       {{{{'d', {10, 20}}}, P::Began, {10, 20}, {}},
        {{}, P::Stationary, {10, 20}, {}},
        {{{'m', {15, 20}}, {'m', {18, 24}}}, P::Moved, {18, 24}, {8, 4}},
        {{}, P::Stationary, {18, 24}, {}},
        {{{'u', {20, 24}}}, P::Ended, {20, 24}, {2, 0}},
        {{}, std::nullopt, {}, {}}}},
      {"a tap inside one frame still shows its start and its end",
       {{{{'d', {5, 5}}, {'u', {5, 5}}}, P::Began, {5, 5}, {}},
        {{}, P::Ended, {5, 5}, {}},
        {{}, std::nullopt, {}, {}}}},
      {"moving away and back inside a frame is standing still",
       {{{{'d', {0, 0}}}, P::Began, {0, 0}, {}},
        {{{'m', {9, 9}}, {'m', {0, 0}}}, P::Stationary, {0, 0}, {}}}},
      {"a second press in the frame of a lift waits for the end to show",
       {{{{'d', {1, 1}}}, P::Began, {1, 1}, {}},
        {{{'u', {1, 1}}, {'d', {7, 7}}}, P::Ended, {1, 1}, {}},
        {{}, P::Began, {7, 7}, {}},
        {{}, P::Stationary, {7, 7}, {}}}},
      {"cancelled shows once, then the finger is gone",
       {{{{'d', {3, 3}}}, P::Began, {3, 3}, {}},
        {{{'c', {3, 3}}}, P::Cancelled, {3, 3}, {}},
        {{}, std::nullopt, {}, {}}}},
  };
  for (const PhaseCase& test : cases) {
    SCOPED_TRACE(test.name);
    TouchScreen screen;
    for (std::size_t i = 0; i < test.frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i));
      const Frame& frame = test.frames[i];
      FeedAll(screen, frame.feeds);
      screen.BeginFrame();
      const Touch* touch = screen.Find(0);
      // The test stops here if a touch is there unexpectedly or missing, so a null touch below is
      // one the row asked for.
      ASSERT_EQ(touch != nullptr, frame.phase.has_value());
      if (!touch) continue;
      EXPECT_EQ(touch->phase, *frame.phase);
      EXPECT_EQ(touch->position, frame.position);
      EXPECT_EQ(touch->delta, frame.delta);
    }
  }
}

TEST(TouchScreen, RefusesChangesThatDoNotFollowTheFinger) {
  TouchScreen screen;
  EXPECT_FALSE(screen.Move(0, {1, 1}));
  EXPECT_FALSE(screen.Up(0, {1, 1}));
  EXPECT_TRUE(screen.Down(0, {1, 1}));
  EXPECT_EQ(screen.Find(0), nullptr);    // takes effect with the next frame
  EXPECT_FALSE(screen.Down(0, {2, 2}));  // already down, even before the frame starts
  // IsDown follows the feeds at once, while Find follows the frames. That is how a second Down is
  // refused before the first has become visible.
  EXPECT_TRUE(screen.IsDown(0));
  EXPECT_TRUE(screen.Up(0, {1, 1}));
  EXPECT_FALSE(screen.IsDown(0));
}

TEST(TouchScreen, FingersAreListedByIdAndIndependent) {
  TouchScreen screen;
  // Finger 2 goes down first but is listed second: the list is sorted by id, not by arrival.
  screen.Down(2, {20, 0});
  screen.Down(0, {0, 0});
  screen.BeginFrame();
  ASSERT_EQ(screen.Touches().size(), 2u);
  EXPECT_EQ(screen.Touches()[0].fingerId, 0);
  EXPECT_EQ(screen.Touches()[1].fingerId, 2);
  EXPECT_TRUE(screen.AnyBegan());
  screen.Up(0, {0, 0});
  screen.BeginFrame();
  EXPECT_EQ(screen.Find(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(screen.Find(2)->phase, TouchPhase::Stationary);
  EXPECT_FALSE(screen.AnyBegan());
  // An ended touch stays listed for one frame so that its end can be seen; this next frame drops
  // it and leaves finger 2 alone.
  screen.BeginFrame();
  ASSERT_EQ(screen.Touches().size(), 1u);
  EXPECT_EQ(screen.Touches()[0].fingerId, 2);
}

}  // namespace
}  // namespace engine
