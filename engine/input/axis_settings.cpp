/*
 * Turns the "input" section of the project settings into a dead zone and a list of named axes,
 * then looks axes up by name or by stick. Reading starts from the defaults and overwrites only
 * what parses, so a section that is not an object gives the defaults without an error line. One
 * wrong field rejects its whole axis, while the axes around it are still read.
 */
#include "engine/input/axis_settings.hpp"

#include <optional>

namespace engine {
namespace {

constexpr const char* Where = "project.json: input.";

std::optional<NamedAxis> ReadAxis(const nlohmann::json& item, const std::string& path,
                                  const Logger& log) {
  // The pieces join into one location: path "axes[1]" and field ".stick" give "project.json:
  // input.axes[1].stick: expected …".
  const auto fail = [&](const std::string& field, const std::string& expected) {
    log.Error(Where + path + field + ": expected " + expected + ", axis left out");
    return std::nullopt;
  };
  if (!item.is_object()) return fail("", "an object");
  NamedAxis axis;
  const auto name = item.find("name");
  if (name == item.end() || !name->is_string() || name->get<std::string>().empty()) {
    return fail(".name", "a name");
  }
  axis.name = name->get<std::string>();
  for (const auto& [key, value] : item.items()) {
    if (key == "name") continue;
    if (key == "inverted") {
      if (!value.is_boolean()) return fail("." + key, "true or false");
      axis.inverted = value.get<bool>();
      continue;
    }
    // A value that is not a string matches no control name, so it fails like a misspelled one.
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    if (key == "stick") {
      const auto stick = PadAxisFromName(text);
      if (!stick) return fail("." + key, "a controller axis name (LeftX, LeftY …)");
      axis.stick = *stick;
    } else if (key == "negative" || key == "positive") {
      const auto button = PadButtonFromName(text);
      if (!button) return fail("." + key, "a controller button name (DPadLeft …)");
      (key == "negative" ? axis.negative : axis.positive) = *button;
    } else {
      return fail("." + key, "name, stick, inverted, negative or positive");
    }
  }
  return axis;
}

}  // namespace

const NamedAxis* AxisSettings::Find(std::string_view name) const {
  for (const NamedAxis& axis : axes) {
    if (axis.name == name) return &axis;
  }
  return nullptr;
}

const NamedAxis* AxisSettings::ReadingStick(PadAxis stick) const {
  for (const NamedAxis& axis : axes) {
    if (axis.stick == stick) return &axis;
  }
  return nullptr;
}

AxisSettings AxisSettings::Read(const nlohmann::json& section, const Logger& log) {
  AxisSettings settings;
  if (!section.is_object()) return settings;
  for (const auto& [key, value] : section.items()) {
    if (key == "deadZone") {
      // 1 itself is refused: Input zeroes readings up to and including the dead zone, so a stick
      // could then never register.
      if (value.is_number() && value.get<float>() >= 0 && value.get<float>() < 1) {
        settings.deadZone = value.get<float>();
      } else {
        log.Error(std::string(Where) + key + ": expected a number from 0 up to 1");
      }
    } else if (key == "axes") {
      if (!value.is_array()) {
        log.Error(std::string(Where) + key + ": expected an array of axes");
        continue;
      }
      // A valid array replaces the default axes instead of adding to them: listing only
      // "Horizontal" leaves no "Vertical".
      settings.axes.clear();
      for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string path = key + "[" + std::to_string(i) + "]";
        if (auto axis = ReadAxis(value[i], path, log)) settings.axes.push_back(std::move(*axis));
      }
    } else {
      log.Error(std::string(Where) + key + ": unknown setting");
    }
  }
  return settings;
}

}  // namespace engine
