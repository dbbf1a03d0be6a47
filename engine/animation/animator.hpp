#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/state_behaviour.hpp"
#include "engine/animation/track_target.hpp"
#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"

namespace engine {

class AnimationSystem;

// Plays the state machine of data/animation/<Controller>.json on its object: parameters
// that code sets, transitions between states, clips that drive objects below it, keyframe
// events and state behaviours. It moves on in the frame's animation step.
class Animator : public Component {
 public:
  std::string Controller;
  // "normal" follows the scaled frame time; "unscaledTime" goes on while the game is
  // paused (menus, the pause panel).
  std::string UpdateMode = "normal";

  static void Describe(TypeBuilder<Animator>& type);

  // A name the controller does not have, or of another type, gives one error line.
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  // Stays set until a transition that tests it is taken.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name);
  int GetInteger(const std::string& name);
  float GetFloat(const std::string& name);
  bool HasParameter(std::string_view name);

  // The playing state; empty before the first step and without a controller.
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Time in the playing state over its clip's length: 1 at the clip's end, 2.5 halfway
  // through the third loop.
  double NormalizedTime() const;
  // How far this animation step moved, for behaviours.
  float DeltaTime() const { return deltaTime; }

  // Starts over in the new controller's default state, from the next animation step.
  void SetController(std::string name);

  // One animation step: advance, fire the passed events, drive the tracks, update the
  // state's behaviours, then take at most one transition.
  void Step(float seconds);
  bool UsesUnscaledTime() const { return UpdateMode == "unscaledTime"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;

  void Bind();
  void Detach();
  std::string Where() const;
  void ReportOnce(const std::string& key, const std::string& message);
  AnimatorParameter* Parameter(std::string_view name, ParameterType type);

  void Enter(int state);
  void Take(const StateTransition& transition);
  const StateTransition* NextTransition(double from, double to, bool justEntered) const;
  bool Eligible(const StateTransition& transition, double from, double to, bool justEntered) const;
  void PlayClip(double from, double to, bool includeFrom);
  void FireEvent(int clip, std::size_t event);

  AnimationSystem* system = nullptr;
  const AnimatorController* controller = nullptr;
  bool bound = false;
  bool stepping = false;
  std::optional<std::string> pendingController;
  std::vector<AnimatorParameter> parameters;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // per state
  std::vector<std::vector<TrackTarget>> targets;                         // per clip, per track
  std::set<std::string, std::less<>> reported;  // problems already given an error line
  int current = -1;
  double stateTime = 0;
  bool justEntered = false;
  float deltaTime = 0;
};

}  // namespace engine
