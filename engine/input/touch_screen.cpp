/*
 * Queues finger changes as they are fed and turns them into the frame's touches at BeginFrame. Two
 * states run side by side: fedDown tells where fingers stand once the queue has drained and
 * decides whether a feed is accepted, while touches is what the game sees now. Because of that
 * check, a queued Move, Up or Cancel has its Down ahead of it.
 */
#include "engine/input/touch_screen.hpp"

#include <algorithm>
#include <utility>

namespace engine {

bool TouchScreen::Down(int finger, Vector2 position) {
  if (!fedDown.emplace(finger, position).second) return false;
  fed[finger].push_back({Change::Down, position});
  return true;
}

bool TouchScreen::Move(int finger, Vector2 position) {
  const auto down = fedDown.find(finger);
  if (down == fedDown.end()) return false;
  down->second = position;
  fed[finger].push_back({Change::Move, position});
  return true;
}

bool TouchScreen::Up(int finger, Vector2 position, bool cancelled) {
  if (fedDown.erase(finger) == 0) return false;
  fed[finger].push_back({cancelled ? Change::Cancel : Change::Up, position});
  return true;
}

std::map<int, Vector2> TouchScreen::CancelAll() {
  for (const auto& [finger, position] : fedDown) fed[finger].push_back({Change::Cancel, position});
  return std::exchange(fedDown, {});
}

void TouchScreen::BeginFrame() {
  // Touches that have shown their end go first, so a Down waiting behind one can begin in this
  // same frame.
  std::erase_if(touches, [](const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  for (auto it = fed.begin(); it != fed.end();) {
    Apply(it->first, it->second);
    // Changes that Apply left over keep their place in the queue for the next frame.
    it = it->second.empty() ? fed.erase(it) : std::next(it);
  }
  std::sort(touches.begin(), touches.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

void TouchScreen::Apply(int finger, std::vector<Fed>& waiting) {
  auto found = std::find_if(touches.begin(), touches.end(),
                            [finger](const Touch& touch) { return touch.fingerId == finger; });
  Touch* touch = found == touches.end() ? nullptr : &*found;
  std::size_t used = 0;
  while (used < waiting.size()) {
    const Fed& change = waiting[used];
    if (change.change == Change::Down) {
      if (touch) break;  // the previous touch of this finger has not shown its end yet
      touches.push_back({finger, change.position, {}, TouchPhase::Began});
      ++used;
      // Stopping here gives Began its own frame. A Down, Move and Up fed together show as Began in
      // one frame and as Ended in the next, whose delta covers both the move and the lift.
      break;
    }
    if (!touch) break;
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    ++used;
    if (change.change == Change::Move) {
      // Moves within a frame add up, so a finger that returns to where the frame began counts as
      // Stationary.
      touch->phase = touch->delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
      touch->phase = change.change == Change::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      break;
    }
  }
  waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(used));
}

// The pointer leads into touches and is good only until the next BeginFrame, which removes, adds
// and sorts entries.
const Touch* TouchScreen::Find(int finger) const {
  for (const Touch& touch : touches) {
    if (touch.fingerId == finger) return &touch;
  }
  return nullptr;
}

bool TouchScreen::AnyBegan() const {
  return std::any_of(touches.begin(), touches.end(),
                     [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace engine
