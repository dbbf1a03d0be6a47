/*
 * Passes JSON sections to AxisSettings::Read and checks both the settings returned and the exact
 * text logged for each rejected field. A faulty axis is left out whole while its neighbours are
 * still read, and an empty section yields usable default axes.
 */
#include "engine/input/axis_settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(AxisSettings, ReadsAxesAndReportsBadFieldsByName) {
  Logger log;
  std::vector<std::string> errors;
  // The sink stores each message whatever its level, so the comparison at the end also fails on an
  // unexpected extra line.
  log.AddSink([&](LogLevel, const std::string& text) { errors.push_back(text); });
  const auto section = nlohmann::json::parse(R"({
    "deadZone": 1.5,
    "axes": [
      {"name": "Walk", "stick": "rightx", "negative": "X", "positive": "B", "inverted": true},
      {"name": "Fly", "stick": "Sideways"},
      {"stick": "LeftX"},
      {"name": "Swim", "speed": 2}
    ],
    "rumble": true
  })");
  const AxisSettings settings = AxisSettings::Read(section, log);
  // 1.5 lies outside the accepted range, so the dead zone stays at 0.2 instead of being clamped.
  EXPECT_FLOAT_EQ(settings.deadZone, 0.2f);
  ASSERT_EQ(settings.axes.size(), 1u);
  const NamedAxis& walk = settings.axes[0];
  EXPECT_EQ(walk.name, "Walk");
  // The section spells it "rightx", so stick names match regardless of case.
  EXPECT_EQ(walk.stick, PadAxis::RightX);
  EXPECT_TRUE(walk.inverted);
  EXPECT_EQ(walk.negative, PadButton::X);
  EXPECT_EQ(walk.positive, PadButton::B);
  // Comparing addresses shows that the lookup returns the entry held in settings, not a copy.
  EXPECT_EQ(settings.ReadingStick(PadAxis::RightX), &walk);
  EXPECT_EQ(settings.ReadingStick(PadAxis::LeftX), nullptr);
  // The order is fixed: the axes by index, then deadZone, then rumble, although deadZone stands
  // first in the text.
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "project.json: input.axes[1].stick: expected a controller axis name (LeftX, "
                "LeftY …), axis left out",
                "project.json: input.axes[2].name: expected a name, axis left out",
                "project.json: input.axes[3].speed: expected name, stick, inverted, negative or "
                "positive, axis left out",
                "project.json: input.deadZone: expected a number from 0 up to 1",
                "project.json: input.rumble: unknown setting"}));
}

TEST(AxisSettings, MissingSectionGivesHorizontalAndVertical) {
  Logger log;
  const AxisSettings settings = AxisSettings::Read(nlohmann::json::object(), log);
  ASSERT_NE(settings.Find("Horizontal"), nullptr);
  ASSERT_NE(settings.Find("Vertical"), nullptr);
  EXPECT_TRUE(settings.Find("Vertical")->inverted);
  EXPECT_EQ(settings.Find("Horizontal")->negative, PadButton::DPadLeft);
}

}  // namespace
}  // namespace engine
