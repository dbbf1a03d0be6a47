#pragma once

#include <array>
#include <bitset>
#include <set>
#include <string>
#include <vector>

#include "engine/input/pad_controls.hpp"

namespace engine {

// The connected game controllers, read as one: a button is held while any pad holds it.
// Connections, buttons and axes fed during a frame take effect at the next BeginFrame.
class GamePads {
 public:
  // Each returns false, and feeds nothing, when the pad is already connected (Connect) or
  // not connected (the others), counting what was fed before.
  bool Connect(int id, std::string name);
  bool Disconnect(int id);
  bool FeedButton(int id, PadButton button, bool down);
  bool FeedAxis(int id, PadAxis axis, float value);  // clamped to [-1, 1]
  bool IsConnected(int id) const { return fedConnected.contains(id); }

  // Stick movement inside it is noise: it does not count as using the pad.
  void SetDeadZone(float zone) { deadZone = zone; }
  void BeginFrame();

  std::vector<std::string> ConnectedNames() const;  // in order of connection
  bool AnyConnected() const { return !pads.empty(); }
  bool GetButton(PadButton button) const;
  bool GetButtonDown(PadButton button) const { return pressed[Index(button)]; }
  bool GetButtonUp(PadButton button) const { return released[Index(button)]; }
  // The largest deflection among the pads.
  float GetAxis(PadAxis axis) const;
  // A button pressed or a stick pushed past the dead zone this frame.
  bool UsedThisFrame() const { return used; }

 private:
  enum class Change { Connect, Disconnect, Button, Axis };
  struct Fed {
    Change change;
    int id;
    int control = 0;
    float value = 0;
    std::string name;
  };
  struct Pad {
    int id;
    std::string name;
    std::bitset<PadButtonCount> held;
    std::array<float, PadAxisCount> axes{};
  };

  static std::size_t Index(PadButton button) { return static_cast<std::size_t>(button); }
  void Apply(const Fed& change);
  void SetButton(Pad& pad, std::size_t button, bool down);
  bool AnyHolds(std::size_t button) const;

  std::vector<Fed> fed;
  std::set<int> fedConnected;
  std::vector<Pad> pads;
  std::bitset<PadButtonCount> pressed;
  std::bitset<PadButtonCount> released;
  bool used = false;
  float deadZone = 0.2f;
};

}  // namespace engine
