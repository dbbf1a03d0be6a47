/*
 * Maps controller buttons and axes to their names and back through two tables, where a name's
 * position is the numeric value of its enumerator. Lookups by name ignore case and give nullopt
 * when no entry matches, which lets the settings reader report the bad field.
 */
#include "engine/input/pad_controls.hpp"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The order must follow the values of PadButton, because both directions cast between position and
// enumerator; moving an entry would silently rename buttons.
constexpr std::array<const char*, PadButtonCount> ButtonNames = {"A",
                                                                 "B",
                                                                 "X",
                                                                 "Y",
                                                                 "Back",
                                                                 "Guide",
                                                                 "Start",
                                                                 "LeftStick",
                                                                 "RightStick",
                                                                 "LeftShoulder",
                                                                 "RightShoulder",
                                                                 "DPadUp",
                                                                 "DPadDown",
                                                                 "DPadLeft",
                                                                 "DPadRight"};
// A table shorter than PadAxisCount would still compile, with null pointers at the end that a
// lookup would then read.
constexpr std::array<const char*, PadAxisCount> AxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII text.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Scans from the front and turns the matching index into the enumerator: "dpadup" matches entry 11
// of the button table, so it returns the PadButton whose value is 11.
template <class T, std::size_t N>
std::optional<T> FromName(const std::array<const char*, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (SameName(names[i], name)) return static_cast<T>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  return FromName<PadButton>(ButtonNames, name);
}

// The value indexes the table unchecked, so it must be below PadButtonCount.
std::string PadButtonName(PadButton button) { return ButtonNames[static_cast<int>(button)]; }

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
  return FromName<PadAxis>(AxisNames, name);
}

std::string PadAxisName(PadAxis axis) { return AxisNames[static_cast<int>(axis)]; }

}  // namespace engine
