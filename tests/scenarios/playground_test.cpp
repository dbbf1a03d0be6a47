#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/input/input_touch_values.hpp"
#include "tests/support/replay.hpp"
#include "tests/support/scenario.hpp"

namespace {

using Sounds = std::vector<std::string>;

constexpr double FrameTime = 1.0 / 60;  // the headless default
constexpr double GapStart = 40;         // where the first stretch of ground ends
const std::vector<std::string> Buttons = {"BtnA", "BtnB", "BtnRight", "BtnLeft"};

// The cone's Movement as the template authors it.
nlohmann::json ConeMovement() {
  std::ifstream in(std::string(CONE_RESCUE_SOURCE_DATA_DIR) + "/templates/Cone.json");
  const nlohmann::json cone = nlohmann::json::parse(in);
  for (const nlohmann::json& component : cone["components"]) {
    if (component["type"] == "Movement") return component;
  }
  return {};
}

struct Point {
  double x;
  double y;
};

struct Walk {
  long from;  // the frames between which it walks
  long to;
  int direction;  // 1 right, -1 left, 0 stays put the whole run
  bool stops;     // stays put after `to`
};

struct Range {
  double min;
  double max;
};

// The buttons' active flag after a frame.
struct Shown {
  long frame;
  bool shown;
};

struct ReplayCase {
  const char* name;  // tests/replays/playground_NAME.txt
  long frames;
  Walk walk;
  Range rise;    // the highest point above the start, in metres
  Sounds order;  // the events posted on the cone, repeats of one event folded
  std::map<std::string, long> counts;
  bool fallsIntoTheGap;
  std::vector<Shown> buttons;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

std::vector<Point> ConePath(const Scenario::Result& run) {
  std::vector<Point> path;
  for (const nlohmann::json& line : run.Lines("watch")) {
    if (line["object"] == "Cone") path.push_back({line["x"], line["y"]});
  }
  return path;
}

Sounds Folded(const Sounds& sounds) {
  Sounds folded;
  for (const std::string& sound : sounds) {
    if (folded.empty() || folded.back() != sound) folded.push_back(sound);
  }
  return folded;
}

long FrameOf(const Scenario::Result& run, const std::string& event) {
  for (const nlohmann::json& line : run.Lines("sound")) {
    if (line["event"] == event) return line["frame"];
  }
  return -1;
}

class PlaygroundReplay : public ::testing::TestWithParam<ReplayCase> {
 protected:
  // Each run stands for a fresh start of the program, whose button table starts empty.
  void SetUp() override { InputTouchValues::Controls.clear(); }
};

TEST_P(PlaygroundReplay, TheConeFollowsTheScript) {
  const ReplayCase& c = GetParam();
  const auto script = ReadReplay(std::string("playground_") + c.name);
  ASSERT_TRUE(script.has_value()) << c.name;
  std::vector<std::string> watch = Buttons;
  watch.push_back("Cone");
  const Scenario::Result run = Scenario{"PlaygroundTesting", {}, *script, c.frames, watch}.Run();
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.Errors().empty()) << ::testing::PrintToString(run.Errors());

  const nlohmann::json movement = ConeMovement();
  ASSERT_TRUE(movement.is_object()) << "no Movement in the cone's template";
  const std::vector<Point> path = ConePath(run);
  ASSERT_EQ(path.size(), static_cast<std::size_t>(c.frames));

  // Walking at the authored speed in the held direction, and nowhere else.
  const Walk& walk = c.walk;
  if (walk.direction == 0) {
    for (const Point& p : path) EXPECT_NEAR(p.x, path[0].x, 0.01);
  } else {
    for (long frame = 0; frame <= walk.from; ++frame) EXPECT_NEAR(path[frame].x, path[0].x, 0.01);
    for (long frame = walk.from + 1; frame <= walk.to; ++frame) {
      EXPECT_GE((path[frame].x - path[frame - 1].x) * walk.direction, 0) << "frame " << frame;
    }
    const double seconds = (walk.to - walk.from) * FrameTime;
    EXPECT_NEAR(path[walk.to].x - path[walk.from].x,
                walk.direction * movement.at("speed").get<double>() * seconds, 0.15);
    if (walk.stops) {
      for (long frame = walk.to + 1; frame < c.frames; ++frame) {
        EXPECT_NEAR(path[frame].x, path[walk.to + 1].x, 0.01) << "frame " << frame;
      }
    }
  }
  const double top =
      std::max_element(path.begin(), path.end(), [](Point a, Point b) { return a.y < b.y; })->y;
  EXPECT_GE(top - path[0].y, c.rise.min);
  EXPECT_LE(top - path[0].y, c.rise.max);

  Sounds order;
  for (const std::string& event : c.order) order.push_back(event + "@Cone");
  const Sounds sounds = run.Sounds();
  EXPECT_EQ(Folded(sounds), order);
  for (const auto& [event, count] : c.counts) {
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), event + "@Cone"), count) << event;
  }

  if (c.fallsIntoTheGap) {
    const auto over =
        std::find_if(path.begin(), path.end(), [](Point p) { return p.x > GapStart; });
    ASSERT_NE(over, path.end());
    const long entered = over - path.begin();
    const long died = FrameOf(run, "Play_Character_Death");
    ASSERT_GE(died, 0);
    // The feet lose the edge a frame or two after the body passes it.
    EXPECT_NEAR(died - entered, movement.at("FallingMaxTime").get<double>() / FrameTime, 3);
  }

  for (const Shown& check : c.buttons) {
    for (const std::string& button : Buttons) {
      EXPECT_EQ(run.ActiveAt(button, check.frame), check.shown)
          << button << " after frame " << check.frame;
    }
  }
}

// Footsteps come one per walkSoundTimeDelay (0.3 s) of walking: three in a second. A tap rises
// about jumpForce² / 2g (8.5 m/s against 3 × 9.81 m/s²); held, the jump speed lasts jumpTime
// (0.44 s) longer. On the way to the gap the cone climbs the 1.5 m hill and walks off its step,
// which lands without a sound.
const ReplayCase Cases[] = {
    {"walk_right",
     100,
     {10, 70, 1, true},
     {0, 0.05},
     {"Play_Character_Fall", "Play_Character_Footsteps"},
     {{"Play_Character_Footsteps", 3}},
     false,
     {{99, true}}},
    {"walk_left",
     100,
     {10, 70, -1, true},
     {0, 0.05},
     {"Play_Character_Fall", "Play_Character_Footsteps"},
     {{"Play_Character_Footsteps", 3}},
     false,
     {{99, true}}},
    {"walk_both",
     100,
     {10, 70, 1, true},
     {0, 0.05},
     {"Play_Character_Fall", "Play_Character_Footsteps"},
     {{"Play_Character_Footsteps", 3}},
     false,
     {{99, true}}},
    {"jump_tap",
     120,
     {0, 0, 0, false},
     {0.8, 1.3},
     {"Play_Character_Fall", "Play_Character_Jump", "Play_Character_Fall"},
     {{"Play_Character_Jump", 1}, {"Play_Character_Fall", 2}},
     false,
     {{119, true}}},
    {"jump_hold",
     200,
     {0, 0, 0, false},
     {4.0, 5.0},
     {"Play_Character_Fall", "Play_Character_Jump", "Play_Character_Fall"},
     {{"Play_Character_Jump", 1}, {"Play_Character_Fall", 2}},
     false,
     {{199, true}}},
    {"swing_hold",
     120,
     {0, 0, 0, false},
     {0, 0.05},
     {"Play_Character_Fall", "Play_Character_BateWave"},
     {{"Play_Character_BateWave", 1}},
     false,
     {{119, true}}},
    {"into_the_gap",
     650,
     {10, 130, 1, false},
     {1.45, 1.55},
     {"Play_Character_Fall", "Play_Character_Footsteps", "Play_Character_Death"},
     {{"Play_Character_Fall", 1}, {"Play_Character_Death", 1}},
     true,
     {{649, true}}},
    {"controller_hides_buttons",
     60,
     {20, 30, 1, true},
     {0, 0.05},
     {"Play_Character_Fall"},
     {},
     false,
     {{19, true}, {20, false}, {39, false}, {40, true}, {59, true}}},
};

INSTANTIATE_TEST_SUITE_P(Replays, PlaygroundReplay, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
