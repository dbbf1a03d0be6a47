/*
 * Runs one object's state machine on a controller shared with other animators, keeping its own
 * parameter values, behaviour instances and track targets. Step moves the state time, plays the
 * clip over that span, updates the behaviours and then looks for one transition, whose conditions
 * read what the setters wrote. Binding happens at the first parameter call, Awake or step,
 * whichever comes first. A controller change asked for during a step waits for the next one.
 */
#include "engine/animation/animator.hpp"

#include <cmath>

#include "engine/animation/animation_system.hpp"
#include "engine/core/world.hpp"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Field("controller", &Animator::Controller)
      .Field("updateMode", &Animator::UpdateMode)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger);
}

// ---- parameters ------------------------------------------------------------------------

AnimatorParameter* Animator::Parameter(std::string_view name, ParameterType type) {
  if (!bound) Bind();
  if (!controller) return nullptr;  // why has had its error line
  for (AnimatorParameter& parameter : parameters) {
    if (parameter.name != name) continue;
    if (parameter.type == type) return &parameter;
    ReportOnce("parameter " + std::string(name), "parameter \"" + std::string(name) + "\" is a " +
                                                     ParameterTypeName(parameter.type) +
                                                     ", not a " + ParameterTypeName(type));
    return nullptr;
  }
  ReportOnce("parameter " + std::string(name), "no parameter \"" + std::string(name) + "\"");
  return nullptr;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (AnimatorParameter* p = Parameter(name, ParameterType::Bool)) p->flag = value;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (AnimatorParameter* p = Parameter(name, ParameterType::Int)) p->integer = value;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (AnimatorParameter* p = Parameter(name, ParameterType::Float)) p->number = value;
}

void Animator::SetTrigger(const std::string& name) {
  if (AnimatorParameter* p = Parameter(name, ParameterType::Trigger)) p->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (AnimatorParameter* p = Parameter(name, ParameterType::Trigger)) p->flag = false;
}

bool Animator::GetBool(const std::string& name) {
  const AnimatorParameter* p = Parameter(name, ParameterType::Bool);
  return p && p->flag;
}

int Animator::GetInteger(const std::string& name) {
  const AnimatorParameter* p = Parameter(name, ParameterType::Int);
  return p ? p->integer : 0;
}

float Animator::GetFloat(const std::string& name) {
  const AnimatorParameter* p = Parameter(name, ParameterType::Float);
  return p ? p->number : 0.0f;
}

bool Animator::HasParameter(std::string_view name) {
  if (!bound) Bind();
  for (const AnimatorParameter& parameter : parameters) {
    if (parameter.name == name) return true;
  }
  return false;
}

// ---- state -----------------------------------------------------------------------------

std::string_view Animator::CurrentStateName() const {
  if (!controller || current < 0) return {};
  return controller->states[current].name;
}

double Animator::NormalizedTime() const {
  if (!controller || current < 0) return 0;
  // 3 seconds into a state with a 2 second clip gives 1.5. The loader accepts no clip length of 0,
  // so the divisor is not zero.
  return stateTime / controller->StateLength(controller->states[current]);
}

void Animator::SetController(std::string name) {
  // Step holds references into the controller and walks the behaviours, both of which Bind would
  // replace. A second call in the same step replaces the waiting name.
  if (stepping) {
    pendingController = std::move(name);
    return;
  }
  if (controller && current >= 0) {
    for (const auto& behaviour : behaviours[current]) behaviour->OnStateExit(*this);
  }
  Controller = std::move(name);
  if (bound) Bind();
}

// ---- binding ---------------------------------------------------------------------------

std::string Animator::Where() const {
  std::string where = GetGameObject().Path() + ": Animator";
  if (controller) where += " (" + controller->file + ")";
  return where;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) {
  if (reported.insert(key).second) GetWorld().GetLog().Error(Where() + ": " + message);
}

void Animator::Awake() {
  // Binding again would reset the values that an earlier parameter call has set.
  if (!bound) Bind();
  // Only from here on: a component that never woke gets no OnDestroy to take it out again.
  if (system) system->Add(*this);
  if (UpdateMode != "normal" && !UsesUnscaledTime()) {
    ReportOnce("updateMode",
               "Animator.updateMode: expected \"normal\" or \"unscaledTime\", runs normal");
  }
}

void Animator::OnDestroy() {
  if (system) system->Remove(*this);
  system = nullptr;
}

// Lets go of what came from the system. bound stays true, so later parameter calls find no
// controller and return early instead of binding again.
void Animator::Detach() {
  system = nullptr;
  controller = nullptr;
  behaviours.clear();
  targets.clear();
  current = -1;
}

void Animator::Bind() {
  // Set even if binding fails below, so a bad name is not looked up again on each call; the null
  // controller then makes the other methods do nothing.
  bound = true;
  controller = nullptr;
  parameters.clear();
  behaviours.clear();
  targets.clear();
  current = -1;
  stateTime = 0;
  World& world = GetWorld();
  if (!system) {
    system = world.FindSystem<AnimationSystem>();
    if (!system) {
      ReportOnce("system", "no animation system in this world; nothing animates");
      return;
    }
  }
  if (Controller.empty()) return;
  if (!DataFolder::IsPlainName(Controller)) {
    ReportOnce("Controller " + Controller,
               "Controller: \"" + Controller + "\" is not a plain controller name, none used");
    return;
  }
  controller = system->Controller(Controller);
  if (!controller) return;
  // A copy in the same order: the controller is shared, and conditions address parameters by
  // index.
  parameters = controller->parameters;
  for (const AnimatorState& state : controller->states) {
    std::vector<std::unique_ptr<StateBehaviour>>& attached = behaviours.emplace_back();
    for (const BehaviourSetup& setup : state.behaviours) {
      std::unique_ptr<StateBehaviour> behaviour = setup.type->Create();
      for (const auto& [field, value] : setup.fields.items()) {
        // No checks here: the loader kept just the fields that exist and that a trial instance
        // could read.
        setup.type->FindField(field)->read(*behaviour, value);
      }
      attached.push_back(std::move(behaviour));
    }
  }
  for (const AnimationClip& clip : controller->clips) {
    std::vector<TrackTarget>& clipTargets = targets.emplace_back();
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
      std::string problem;
      // Pushed even with a problem, so that there is one entry per track and PlayClip's indexes
      // match.
      clipTargets.push_back(
          TrackTarget::Resolve(clip.tracks[i], GetGameObject(), world.Registry(), problem));
      if (!problem.empty()) {
        ReportOnce("clip " + clip.name + " track " + std::to_string(i),
                   "clip \"" + clip.name + "\" track " + std::to_string(i) + " (" +
                       clip.tracks[i].Describe() + "): " + problem + ", skipped");
      }
    }
  }
}

// ---- stepping --------------------------------------------------------------------------

void Animator::Step(float seconds) {
  deltaTime = seconds;
  if (!bound) Bind();
  if (pendingController) {
    Controller = std::move(*pendingController);
    pendingController.reset();
    Bind();
  }
  if (!controller) return;
  stepping = true;
  if (current < 0) Enter(controller->defaultState);
  const AnimatorState& state = controller->states[current];
  const double length = controller->StateLength(state);
  const double from = stateTime;
  // Read and cleared before the transition, because Enter sets it again for the next step.
  const bool entered = justEntered;
  justEntered = false;
  stateTime += static_cast<double>(seconds) * state.speed;
  // Time `from` was played by the last step or by Enter, so events right at it are left out.
  PlayClip(from, stateTime, false);
  for (const auto& behaviour : behaviours[current]) behaviour->OnStateUpdate(*this);
  // Comes after the behaviours' update, so a parameter they set can cause a transition in this
  // same step.
  if (const StateTransition* transition =
          NextTransition(from / length, stateTime / length, entered)) {
    Take(*transition);
  }
  stepping = false;
}

// Time past the old state's transition point is dropped. The clip is played at 0 at once, start
// included, so its first pose and any event at 0 do not wait for the next step.
void Animator::Enter(int state) {
  current = state;
  stateTime = 0;
  justEntered = true;
  for (const auto& behaviour : behaviours[current]) behaviour->OnStateEnter(*this);
  PlayClip(0, 0, true);
}

void Animator::Take(const StateTransition& transition) {
  // Triggers are used up before the exit and enter calls, so one that a behaviour sets there lasts
  // into the next step. Triggers this transition does not test stay set.
  for (const TransitionCondition& condition : transition.conditions) {
    if (condition.mode == ConditionMode::Trigger) parameters[condition.parameter].flag = false;
  }
  for (const auto& behaviour : behaviours[current]) behaviour->OnStateExit(*this);
  Enter(transition.to);
}

const StateTransition* Animator::NextTransition(double from, double to, bool entered) const {
  // Any-state transitions go first; within each list the first eligible one in authored order
  // wins.
  for (const std::size_t index : controller->anyStateTransitions) {
    if (Eligible(controller->transitions[index], from, to, entered)) {
      return &controller->transitions[index];
    }
  }
  for (const std::size_t index : controller->states[current].transitions) {
    if (Eligible(controller->transitions[index], from, to, entered)) {
      return &controller->transitions[index];
    }
  }
  return nullptr;
}

// `from` and `to` are the normalised times before and after this step.
bool Animator::Eligible(const StateTransition& transition, double from, double to,
                        bool entered) const {
  // Otherwise a condition that stays true would restart the state on each step. A state's own
  // transition to itself is not held back.
  if (transition.from == StateTransition::AnyState && transition.to == current &&
      !transition.toSelf) {
    return false;
  }
  if (!transition.interrupt && to < 1) return false;
  if (transition.exitTime) {
    const double exit = *transition.exitTime;
    const AnimatorState& state = controller->states[current];
    const bool looping = state.clip >= 0 && controller->clips[state.clip].loop;
    // Below 1 on a looping clip, the conditions must hold on the very step that passes the point.
    // Otherwise the exit time is a threshold that stays passed, so conditions may come true later.
    if (looping && exit < 1) {
      // Once per loop, on the step that passes the exit point.
      const double passed = std::floor(to - exit);
      // The last exit point up to `to`. With exit 0.75, a step from 1.6 to 1.8 gives floor(1.05) =
      // 1 and at = 1.75, past 1.6, so it counts; the next, 1.8 to 2.0, gives 1.75 again and does
      // not.
      const double at = exit + passed;
      // Below zero, the first loop has not got there yet. The entered case serves an exit time of
      // 0: at = 0 is not after from = 0, yet the first step must count.
      if (passed < 0 || !(at > from || (entered && at == from))) return false;
    } else if (to < exit) {
      return false;
    }
  }
  for (const TransitionCondition& condition : transition.conditions) {
    if (!condition.Holds(parameters[condition.parameter])) return false;
  }
  return true;
}

void Animator::PlayClip(double from, double to, bool includeFrom) {
  const int clipIndex = controller->states[current].clip;
  if (clipIndex < 0) return;
  const AnimationClip& clip = controller->clips[clipIndex];
  // Tracks need just the pose at the end, events the whole span, or a long step would lose some.
  // Tracks go first, so an operation sees the new pose.
  const double clipTime = clip.ClipTime(to);
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    targets[clipIndex][i].Apply(clip.tracks[i], clipTime);
  }
  clip.ForEachEventPassed(from, to, includeFrom,
                          [this, clipIndex](std::size_t event) { FireEvent(clipIndex, event); });
}

void Animator::FireEvent(int clipIndex, std::size_t eventIndex) {
  const AnimationClip& clip = controller->clips[clipIndex];
  const AnimationEvent& event = clip.events[eventIndex];
  const std::string key = "clip " + clip.name + " event " + std::to_string(eventIndex);
  // An event that failed once is not tried again, even if a fitting component is added later.
  if (reported.contains(key)) return;
  Component* receiver = nullptr;
  for (const auto& component : GetGameObject().Components()) {
    if (component->TypeName() == event.componentType) {
      receiver = component.get();
      break;
    }
  }
  if (!receiver) {
    ReportOnce(key, "clip \"" + clip.name + "\" event " + std::to_string(eventIndex) + ": no " +
                        event.componentType + " on " + GetGameObject().Path() + ", skipped");
    return;
  }
  World& world = GetWorld();
  if (!world.Registry().Invoke(*receiver, event.operation, event.argument, world.GetLog())) {
    reported.insert(key);  // Invoke said why; once is enough
  }
}

}  // namespace engine
