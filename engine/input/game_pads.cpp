/*
 * Merges several controllers into one by queueing their changes and applying them in feeding order
 * when a frame begins. Feeding checks a set of ids that is updated at once, while the pads that
 * queries read change only in BeginFrame. A pad can therefore be connected and fed within the same
 * frame, before it shows up in any query.
 */
#include "engine/input/game_pads.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

bool GamePads::Connect(int id, std::string name) {
  if (!fedConnected.insert(id).second) return false;
  fed.push_back({Change::Connect, id, 0, 0, std::move(name)});
  return true;
}

bool GamePads::Disconnect(int id) {
  if (fedConnected.erase(id) == 0) return false;
  fed.push_back({Change::Disconnect, id, 0, 0, {}});
  return true;
}

bool GamePads::FeedButton(int id, PadButton button, bool down) {
  if (!IsConnected(id)) return false;
  fed.push_back({Change::Button, id, static_cast<int>(button), down ? 1.0f : 0.0f, {}});
  return true;
}

bool GamePads::FeedAxis(int id, PadAxis axis, float value) {
  if (!IsConnected(id)) return false;
  fed.push_back({Change::Axis, id, static_cast<int>(axis), std::clamp(value, -1.0f, 1.0f), {}});
  return true;
}

void GamePads::BeginFrame() {
  pressed.reset();
  released.reset();
  used = false;
  // Edges add up over the queue: a press and release fed in one frame set both flags, though the
  // button ends up not held.
  for (const Fed& change : fed) Apply(change);
  fed.clear();
}

void GamePads::Apply(const Fed& change) {
  if (change.change == Change::Connect) {
    pads.push_back({change.id, change.name, {}, {}});
    return;
  }
  const auto pad =
      std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.id == change.id; });
  if (pad == pads.end()) return;
  switch (change.change) {
    case Change::Disconnect: {
      // What it held is let go, so nothing stays pressed by a pad that is gone.
      const auto held = pad->held;
      // The held buttons are copied first because erasing invalidates the iterator, and the pad
      // goes before AnyHolds runs so that it no longer counts itself.
      pads.erase(pad);
      for (std::size_t b = 0; b < held.size(); ++b) {
        if (held[b] && !AnyHolds(b)) released.set(b);
      }
      break;
    }
    case Change::Button:
      SetButton(*pad, static_cast<std::size_t>(change.control), change.value != 0);
      break;
    case Change::Axis:
      pad->axes[static_cast<std::size_t>(change.control)] = change.value;
      used |= std::abs(change.value) > deadZone;
      break;
    case Change::Connect:
      break;
  }
}

void GamePads::SetButton(Pad& pad, std::size_t button, bool down) {
  // Edges belong to the merged button: if two pads hold A and one lets go, A stays held and no
  // release is reported.
  const bool wasHeld = AnyHolds(button);
  pad.held[button] = down;
  if (down) {
    used = true;
    if (!wasHeld) pressed.set(button);
  } else if (wasHeld && !AnyHolds(button)) {
    released.set(button);
  }
}

bool GamePads::AnyHolds(std::size_t button) const {
  return std::any_of(pads.begin(), pads.end(), [&](const Pad& pad) { return pad.held[button]; });
}

std::vector<std::string> GamePads::ConnectedNames() const {
  std::vector<std::string> names;
  for (const Pad& pad : pads) names.push_back(pad.name);
  return names;
}

bool GamePads::GetButton(PadButton button) const { return AnyHolds(Index(button)); }

float GamePads::GetAxis(PadAxis axis) const {
  float value = 0;
  for (const Pad& pad : pads) {
    const float v = pad.axes[static_cast<std::size_t>(axis)];
    // The sign survives, and on a tie the pad connected earlier wins: 0.5 then -0.5 reads 0.5.
    if (std::abs(v) > std::abs(value)) value = v;
  }
  return value;
}

}  // namespace engine
