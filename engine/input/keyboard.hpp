#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using KeyCode = int;  // SDL key codes
constexpr KeyCode NoKey = 0;

// Keys held, pressed and released this frame. Devices and scripts feed key changes,
// which take effect at the start of the next frame.
class Keyboard {
 public:
  // SDL key names ("Left", "Space", "X", "Escape", "Return"); NoKey when unknown.
  static KeyCode FromName(std::string_view name);
  static std::string NameOf(KeyCode key);

  void Feed(KeyCode key, bool down) { fed.emplace_back(key, down); }
  void BeginFrame();

  bool GetKey(KeyCode key) const { return held.contains(key); }
  bool GetKeyDown(KeyCode key) const { return pressed.contains(key); }
  bool GetKeyUp(KeyCode key) const { return released.contains(key); }
  bool AnyKeyDown() const { return !pressed.empty(); }

 private:
  std::vector<std::pair<KeyCode, bool>> fed;
  std::set<KeyCode> held;
  std::set<KeyCode> pressed;
  std::set<KeyCode> released;
};

}  // namespace engine
