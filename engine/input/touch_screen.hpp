#pragma once

#include <map>
#include <vector>

#include "engine/input/touch.hpp"

namespace engine {

// Fingers on the screen, frame by frame. Changes fed during a frame take effect at the next
// BeginFrame; a finger's Began and its Ended (or Cancelled) each show for one whole frame, so
// a tap shorter than a frame is still seen.
class TouchScreen {
 public:
  // False, and nothing fed, when the finger is already down (Down) or not down (the others).
  bool Down(int finger, Vector2 position);
  bool Move(int finger, Vector2 position);
  bool Up(int finger, Vector2 position, bool cancelled = false);
  // Every finger down ends as Cancelled where it was last, as when the game loses the screen.
  // Returns those fingers and where they were.
  std::map<int, Vector2> CancelAll();
  // Whether the finger is down once everything fed so far has taken effect.
  bool IsDown(int finger) const { return fedDown.contains(finger); }

  void BeginFrame();

  // This frame's touches, by finger id.
  const std::vector<Touch>& Touches() const { return touches; }
  const Touch* Find(int finger) const;
  bool AnyBegan() const;

 private:
  enum class Change { Down, Move, Up, Cancel };
  struct Fed {
    Change change;
    Vector2 position;
  };

  // Applies the finger's waiting changes up to the first that must show for a frame of its own.
  void Apply(int finger, std::vector<Fed>& waiting);

  std::map<int, std::vector<Fed>> fed;
  std::map<int, Vector2> fedDown;  // fingers down once fed changes take effect, and where
  std::vector<Touch> touches;
};

}  // namespace engine
