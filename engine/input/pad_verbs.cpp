/*
 * Gives input scripts a controller to play with. The "pad" verb hands its words to FeedPad, which
 * changes the virtual pad in the input's GamePads and answers with an empty string or a complaint,
 * and the verb logs the complaint against the script line. The pad has to be connected before
 * buttons and axes are fed: a feed that GamePads turns down is reported as a missing connection.
 */
#include "engine/core/world.hpp"
#include "engine/input/script_numbers.hpp"
#include "engine/input/script_verbs.hpp"

namespace engine {
namespace {

constexpr const char* NotConnected = "needs \"pad connect\" first";

// Feeds the virtual pad; what was wrong with the action, or nothing.
std::string FeedPad(Input& input, const std::vector<std::string>& words) {
  GamePads& pads = input.pads;
  const std::string change = words.empty() ? "" : words[0];
  if (change == "connect" && words.size() == 1) {
    pads.Connect(Input::VirtualPad, "Script Controller");  // connecting twice changes nothing
    return "";
  }
  if (change == "disconnect" && words.size() == 1) {
    return pads.Disconnect(Input::VirtualPad) ? "" : NotConnected;
  }
  if ((change == "press" || change == "release") && words.size() == 2) {
    const auto button = PadButtonFromName(words[1]);
    if (!button) return change + ": no controller button named " + words[1];
    return pads.FeedButton(Input::VirtualPad, *button, change == "press") ? "" : NotConnected;
  }
  if (change == "axis" && words.size() == 3) {
    const auto value = ParseScriptNumber(words[2]);
    if (!value || *value < -1 || *value > 1) return "axis: the value must be from -1 to 1";
    // Named as the game reads it ("Horizontal"), or as the controller's own axis ("RightX").
    std::optional<PadAxis> stick = PadAxisFromName(words[1]);
    float toStick = 1;
    // The game's own axis names win over the controller's. A recorded script holds an inverted
    // axis with its sign already flipped, so it is flipped back here: "1" on an inverted axis
    // feeds the stick -1.
    if (const NamedAxis* named = input.Axes().Find(words[1])) {
      stick = named->stick;
      toStick = named->inverted ? -1.0f : 1.0f;
    }
    if (!stick) return "axis: no axis named " + words[1];
    return pads.FeedAxis(Input::VirtualPad, *stick, *value * toStick) ? "" : NotConnected;
  }
  return "needs connect, disconnect, axis NAME VALUE, press BUTTON or release BUTTON";
}

}  // namespace

void AddPadVerbs(ScriptVerbs& verbs) {
  verbs.Add("pad", [](World& world, const ScriptAction& action) {
    const std::string problem = FeedPad(world.GetInput(), action.arguments);
    if (!problem.empty()) ReportBadAction(world, action, problem);
  });
}

}  // namespace engine
