#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace hh {

// A small state machine on an object: panels that slide in on "show", walls that
// shake on "shake", lifts that rise while "liftUp" is set. Content code declares
// parameters, states (a duration and a tween over it) and transitions between
// them; the game then only sets parameters. Reading a parameter back gives what
// was set, never how far the tween has got.
//
// Each tick the current state advances, then the first transition that may fire
// does (transitions from any state first, then the current state's, in the order
// they were added). The state entered gets its tween at t = 0 in the same tick.
class Animator : public Component {
 public:
  using TweenFunction = std::function<void(float t)>;
  using Callback = std::function<void()>;

  struct State {
    std::string name;
    float duration = 0.0f;  // seconds; 0 ends at once
    bool loop = false;
    // t runs 0..1 over the duration, every tick while the state runs; a state
    // that does not loop gets t = 1 exactly once, at its end, and then no more.
    TweenFunction tween;
    Callback onEnter;
    Callback onExit;
  };

  class Transition {
   public:
    // Fires only while the bool parameter has this value.
    Transition& WhenBool(std::string_view parameter, bool value);
    // Fires only while the trigger is set, and clears it when it fires.
    Transition& WhenTrigger(std::string_view parameter);
    // Fires only once the state has ended; a looping state ends at each pass.
    Transition& AfterExit();

   private:
    friend class Animator;
    struct Condition {
      int parameter = -1;
      bool value = true;
    };
    Animator* owner_ = nullptr;
    int from_ = -1;  // -1: from any state
    int to_ = -1;
    bool exitTime_ = false;
    bool hasTrigger_ = false;
    std::vector<Condition> conditions_;
  };

  float speed = 1.0f;
  // For animators that move physics bodies: tween in FixedUpdate instead of Update.
  bool updateInFixedStep = false;
  // Keeps running while the game is paused (time scale 0), as a pause menu must.
  // Ignored with updateInFixedStep, whose steps stop with the game.
  bool unscaledTime = false;
  // Enabling again restarts at the default state instead of resuming.
  bool resetOnEnable = false;

  // Parameters. Names are unique across both kinds.
  void AddBool(std::string name, bool initial = false);
  void AddTrigger(std::string name);
  bool HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }
  // An unknown name or the wrong kind is a content mistake: one line on stderr,
  // and nothing changes (GetBool gives false).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;  // a trigger reads true while it is set
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // States. The first one added is the default, entered when the animator starts.
  State& AddState(std::string name, float duration, bool loop = false, TweenFunction tween = {});
  void SetDefaultState(std::string_view name);
  // Unknown state or parameter names in transitions throw std::invalid_argument.
  Transition& AddTransition(std::string_view from, std::string_view to);
  Transition& AddAnyStateTransition(std::string_view to);
  // Enters a state now, from its start.
  void Play(std::string_view state);

  const std::string& currentState() const;
  bool IsInState(std::string_view name) const;
  // Seconds in the current state over its duration; a loop counts on past 1.
  float normalizedTime() const;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  enum class Kind { Bool, Trigger };
  struct Parameter {
    std::string name;
    Kind kind = Kind::Bool;
    bool value = false;
  };

  void AddParameter(std::string name, Kind kind, bool initial);
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int RequireState(std::string_view name) const;
  int RequireParameter(std::string_view name, Kind kind) const;
  Parameter* ParameterFor(std::string_view name, Kind kind, const char* use);
  void Tick(float dt);
  bool TryTransitions();
  bool CanFire(const Transition& t) const;
  void Enter(int state);

  std::vector<Parameter> parameters_;
  std::deque<State> states_;  // a deque, so that references handed out stay valid
  std::deque<Transition> transitions_;
  int default_ = 0;
  int current_ = -1;
  float elapsed_ = 0.0f;
  bool finished_ = false;   // a state that does not loop has reached its end
  bool passedEnd_ = false;  // a looping state finished a pass in this tick
};

}  // namespace hh
