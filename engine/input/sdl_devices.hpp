#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

union SDL_Event;

namespace engine {

struct Input;
struct Vector2;

// Turns SDL's events into the feeds of the input devices: keys, the mouse as finger 0,
// touch-screen fingers, and game controllers as they are plugged in and out. Tells the
// input's OnPlayerAction what the player did, in the input-script format.
class SdlDevices {
 public:
  SdlDevices() = default;
  SdlDevices(const SdlDevices&) = delete;
  SdlDevices& operator=(const SdlDevices&) = delete;
  ~SdlDevices();

  void Handle(const SDL_Event& event, Input& input);

 private:
  void HandleMouse(const SDL_Event& event, Input& input);
  void HandleFinger(const SDL_Event& event, Input& input);
  void HandleController(const SDL_Event& event, Input& input);
  void CancelTouches(Input& input);
  void OpenController(int deviceIndex, Input& input);
  void CloseController(int instanceId, Input& input);
  // The smallest finger id that no finger, mouse or script holds.
  static int FreeFinger(const Input& input);
  static void Record(Input& input, const std::string& action);
  static void RecordTouch(Input& input, const char* change, int finger, Vector2 position);

  std::map<std::int64_t, int> fingers;  // SDL finger id to ours
  std::set<int> controllers;            // SDL instance ids of the opened controllers
  std::map<int, std::string> recordedAxes;
  bool mouseHolds = false;
};

}  // namespace engine
