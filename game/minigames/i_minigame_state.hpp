#pragma once

class MinigameButton;

// One of a minigame button's two behaviours, locked or unlocked.
class IMinigameState {
 public:
  virtual ~IMinigameState() = default;
  // Makes the button look and act according to this state.
  virtual void Configure(MinigameButton& button) = 0;
  virtual void Touch() = 0;
};
