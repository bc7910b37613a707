/*
 * Parameters, states and transitions are declared by name, and transitions keep them as indices.
 * Setting a parameter only stores a value; it takes effect when the next tick has advanced the
 * current state and tests the transitions. Every change of state, whether by a transition, Play,
 * the start or a reset on enable, goes through Enter, which resets the clock and runs the
 * callbacks. Declaration mistakes throw, while setting a wrong parameter later only prints a line.
 */
#include "Animator.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

namespace hh {

namespace {
const std::string kNoState;
}

Animator::Transition& Animator::Transition::WhenBool(std::string_view parameter, bool value) {
  // An index stays right when a later AddParameter makes the vector move its elements; a pointer
  // would not.
  conditions_.push_back({owner_->RequireParameter(parameter, Kind::Bool), value});
  return *this;
}

Animator::Transition& Animator::Transition::WhenTrigger(std::string_view parameter) {
  conditions_.push_back({owner_->RequireParameter(parameter, Kind::Trigger), true});
  hasTrigger_ = true;
  return *this;
}

Animator::Transition& Animator::Transition::AfterExit() {
  exitTime_ = true;
  return *this;
}

void Animator::AddParameter(std::string name, Kind kind, bool initial) {
  if (FindParameter(name) >= 0) throw std::invalid_argument("animator parameter \"" + name + "\" declared twice");
  parameters_.push_back({std::move(name), kind, initial});
}

void Animator::AddBool(std::string name, bool initial) { AddParameter(std::move(name), Kind::Bool, initial); }

void Animator::AddTrigger(std::string name) { AddParameter(std::move(name), Kind::Trigger, false); }

int Animator::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::RequireParameter(std::string_view name, Kind kind) const {
  int i = FindParameter(name);
  if (i < 0 || parameters_[i].kind != kind)
    throw std::invalid_argument("animator has no " + std::string(kind == Kind::Bool ? "bool" : "trigger") + " \"" +
                                std::string(name) + "\"");
  return i;
}

// The lenient counterpart of RequireParameter, for calls while the game runs: a wrong name or kind
// is reported and gives null. The pointer holds only until the next parameter is added.
Animator::Parameter* Animator::ParameterFor(std::string_view name, Kind kind, const char* use) {
  int i = FindParameter(name);
  if (i >= 0 && parameters_[i].kind == kind) return &parameters_[i];
  std::cerr << "animator on \"" << gameObject().name << "\": " << use << " of \"" << name << "\", which is no "
            << (kind == Kind::Bool ? "bool" : "trigger") << std::endl;
  return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = ParameterFor(name, Kind::Bool, "SetBool")) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = FindParameter(name);
  if (i < 0) {
    std::cerr << "animator on \"" << gameObject().name << "\": GetBool of unknown parameter \"" << name << "\""
              << std::endl;
    return false;
  }
  return parameters_[i].value;
}

void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = ParameterFor(name, Kind::Trigger, "SetTrigger")) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* p = ParameterFor(name, Kind::Trigger, "ResetTrigger")) p->value = false;
}

Animator::State& Animator::AddState(std::string name, float duration, bool loop, TweenFunction tween) {
  if (FindState(name) >= 0) throw std::invalid_argument("animator state \"" + name + "\" declared twice");
  State& s = states_.emplace_back();
  s.name = std::move(name);
  s.duration = std::max(0.0f, duration);
  s.loop = loop;
  s.tween = std::move(tween);
  return s;
}

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::RequireState(std::string_view name) const {
  int i = FindState(name);
  if (i < 0) throw std::invalid_argument("animator has no state \"" + std::string(name) + "\"");
  return i;
}

void Animator::SetDefaultState(std::string_view name) { default_ = RequireState(name); }

Animator::Transition& Animator::AddTransition(std::string_view from, std::string_view to) {
  // Both names are looked up before anything is added, so an unknown one throws and leaves the
  // transitions as they were.
  int f = RequireState(from);
  int t = RequireState(to);
  Transition& tr = transitions_.emplace_back();
  tr.owner_ = this;
  tr.from_ = f;
  tr.to_ = t;
  return tr;
}

Animator::Transition& Animator::AddAnyStateTransition(std::string_view to) {
  int t = RequireState(to);
  Transition& tr = transitions_.emplace_back();
  tr.owner_ = this;
  tr.to_ = t;
  return tr;
}

// Goes around the transitions and their conditions. Triggers that are set stay set and may still
// fire on the next tick.
void Animator::Play(std::string_view state) { Enter(RequireState(state)); }

const std::string& Animator::currentState() const { return current_ >= 0 ? states_[current_].name : kNoState; }

bool Animator::IsInState(std::string_view name) const { return current_ >= 0 && states_[current_].name == name; }

// A state of no duration reads 1. elapsed_ is not cut at the end, so a state of 1 s whose last
// tick went from 0.9 to 1.1 reads 1.1.
float Animator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  float d = states_[current_].duration;
  return d > 0.0f ? elapsed_ / d : 1.0f;
}

void Animator::Start() {
  if (current_ < 0 && !states_.empty()) Enter(default_);
}

void Animator::OnEnable() {
  // The first enable comes before Start, which enters the default state.
  if (resetOnEnable && current_ >= 0) Enter(default_);
}

void Animator::Update() {
  if (!updateInFixedStep) Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::FixedUpdate() {
  if (updateInFixedStep) Tick(Time::deltaTime());
}

// onExit runs while current_ is still the old state, and onEnter once the new one is in place with
// its clock at 0. A state of no duration is finished on entry, even if marked as looping, and its
// tween gets 1 here as its only call.
void Animator::Enter(int state) {
  if (current_ >= 0 && states_[current_].onExit) states_[current_].onExit();
  current_ = state;
  elapsed_ = 0.0f;
  passedEnd_ = false;
  State& s = states_[state];
  finished_ = s.duration <= 0.0f;
  if (s.onEnter) s.onEnter();
  // onEnter may itself have called Play; the tween of a state already left must not run over that
  // of the new one.
  if (s.tween && current_ == state) s.tween(finished_ ? 1.0f : 0.0f);
}

void Animator::Tick(float dt) {
  if (current_ < 0) {
    if (states_.empty()) return;
    Enter(default_);  // states added after Start
  }
  State& s = states_[current_];
  // Holds for one tick only, so a looping state offers its end to the transitions once per pass.
  passedEnd_ = false;
  if (!finished_) {
    const float before = elapsed_;
    // A negative speed counts as 0 and holds the state where it is; time never runs backwards.
    elapsed_ += dt * std::max(0.0f, speed);
    float t = 0.0f;
    if (s.loop && s.duration > 0.0f) {
      // With a duration of 1 s, going from 0.9 to 2.1 gives floor 2 > 0: one passed end, though
      // two passes ended, and t = 0.1. A loop's t stays below 1.
      passedEnd_ = std::floor(elapsed_ / s.duration) > std::floor(before / s.duration);
      t = std::fmod(elapsed_, s.duration) / s.duration;
    } else if (elapsed_ >= s.duration) {
      finished_ = true;
      t = 1.0f;
    } else {
      t = elapsed_ / s.duration;
    }
    if (s.tween) s.tween(t);
  }
  // Runs for a finished state too, which waits here for a parameter to let it go.
  TryTransitions();
}

bool Animator::CanFire(const Transition& t) const {
  // From any state into the one already running only restarts it on a trigger;
  // a bool that stays set would otherwise restart it every tick.
  if (t.from_ < 0 && t.to_ == current_ && !t.hasTrigger_) return false;
  const State& s = states_[current_];
  // The end tested is that of the current state, also for a transition from any state. A loop
  // without duration is judged by finished_.
  if (t.exitTime_ && !(s.loop && s.duration > 0.0f ? passedEnd_ : finished_)) return false;
  // All conditions must hold. With none, and no AfterExit, the transition fires on the first tick
  // that reaches it.
  for (const Transition::Condition& c : t.conditions_)
    if (parameters_[c.parameter].value != c.value) return false;
  return true;
}

// Fires at most one transition per tick, so a chain of states takes at least a tick for each step.
bool Animator::TryTransitions() {
  for (bool anyState : {true, false}) {
    for (Transition& t : transitions_) {
      if ((t.from_ < 0) != anyState || (!anyState && t.from_ != current_) || !CanFire(t)) continue;
      // Only the triggers this transition asked for are used up; others wait. They are cleared
      // before Enter, so that a trigger set again by onEnter is kept.
      for (const Transition::Condition& c : t.conditions_)
        if (parameters_[c.parameter].kind == Kind::Trigger) parameters_[c.parameter].value = false;
      Enter(t.to_);
      return true;
    }
  }
  return false;
}

}  // namespace hh
