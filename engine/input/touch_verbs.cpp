/*
 * Lets input scripts use fingers: the "touch" verb checks its four words, turns the canvas point
 * into screen pixels and feeds the same TouchScreen as the real devices. Script finger numbers
 * serve directly as touch ids, so a script's finger 0 and a held mouse exclude each other.
 */
#include <charconv>

#include "engine/core/world.hpp"
#include "engine/input/script_canvas.hpp"
#include "engine/input/script_numbers.hpp"
#include "engine/input/script_verbs.hpp"

namespace engine {
namespace {

std::optional<int> ParseFinger(const std::string& text) {
  int finger = -1;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, finger);
  // The end test refuses trailing text such as "1x". A minus sign does parse, so "-1" is refused
  // by the range test.
  if (error != std::errc() || rest != end || finger < 0) return std::nullopt;
  return finger;
}

void RunTouch(World& world, const ScriptAction& action) {
  const auto& words = action.arguments;
  const bool known =
      words.size() == 4 && (words[0] == "down" || words[0] == "move" || words[0] == "up");
  // The words are indexed only when there are four of them; a shorter list leaves all three values
  // empty and ends in the one error below.
  const auto finger = known ? ParseFinger(words[1]) : std::nullopt;
  const auto x = known ? ParseScriptNumber(words[2]) : std::nullopt;
  const auto y = known ? ParseScriptNumber(words[3]) : std::nullopt;
  if (!finger || !x || !y) {
    ReportBadAction(world, action, "needs down, move or up, a finger number and X Y");
    return;
  }
  const std::string& change = words[0];
  const int id = *finger;
  Input& input = world.GetInput();
  const Vector2 at = ScriptCanvas(input.ScreenSize()).ToScreen(Vector2{*x, *y});
  input.SetPointerDevice(InputDevice::Touch);
  TouchScreen& touches = input.touches;
  const bool fed = change == "down"   ? touches.Down(id, at)
                   : change == "move" ? touches.Move(id, at)
                                      : touches.Up(id, at);
  if (!fed) {
    ReportBadAction(world, action,
                    change + ": finger " + std::to_string(id) +
                        (change == "down" ? " is down already" : " is not down"));
  }
}

}  // namespace

void AddTouchVerbs(ScriptVerbs& verbs) { verbs.Add("touch", RunTouch); }

}  // namespace engine
