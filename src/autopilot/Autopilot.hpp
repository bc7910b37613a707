#pragma once
#include <memory>
#include <string>

#include "autopilot/Walkthrough.hpp"
#include "platform/core/Ref.hpp"
#include "platform/runner/Pilot.hpp"

namespace hh {

class GameObject;
class HelicopterActivator;
struct RunOptions;

// Flies the current level by its walkthrough through the controls a player
// has: the joystick vector, the hook button and the vehicle's speed-up button
// (and any panel button the plan names). It never moves an object itself.
// The run ends once the level is decided, or when a step runs out of time
// (with the outcome the game had reached by then).
class Autopilot : public Pilot {
 public:
  // The pilot for the level the run starts in. Throws RunError::Usage when the
  // run names no level or the level has no walkthrough.
  static std::unique_ptr<Pilot> Make(const RunOptions& options, Pilot::Controls controls);

  Autopilot(Walkthrough plan, Pilot::Controls controls);

  void BeforeFrame() override;
  void AfterFrame(float deltaSeconds) override;
  bool finished() const override { return finished_; }

 private:
  // Each is true while its step needs the coming frame.
  bool Run(const Walkthrough::Step& step);
  bool Tap(const std::string& control);
  bool FlyTo(Vec2 target, float within = 0.0f);
  bool Catch(const Walkthrough::Step& step);
  bool CarryTo(Vec2 target);
  bool Release();
  bool SpeedUp(int times);
  bool Ram(const Walkthrough::Step& step);
  bool VehicleBefore(float x) const;

  void Next();
  void GiveUp(const std::string& why);
  HelicopterActivator* Driver() const;
  GameObject* Held() const;
  // The level's vehicle (the rear ship of two), or nothing while there is none.
  GameObject* Vehicle() const;
  // The active object of that name whose position lies nearest the point.
  GameObject* NearestNamed(const std::string& name, Vec2 near) const;

  Walkthrough plan_;
  Pilot::Controls controls_;
  size_t index_ = 0;
  int phase_ = 0;
  int tapPhase_ = 0;  // a tap in progress: 0 none, 1 finger down, 2 lifted
  int taps_ = 0;
  double elapsed_ = 0.0;       // seconds in the current step
  double phaseBegan_ = 0.0;    // elapsed_ when the step's phase began
  double sinceDecided_ = -1.0;  // seconds since the level was won or lost; < 0 while open
  double sincePlan_ = -1.0;     // seconds since the last step; < 0 while steps remain
  Ref<GameObject> target_;      // catch: the load chosen
  bool finished_ = false;
  bool trace_ = false;   // a line on the log as each step ends
  double played_ = 0.0;  // seconds of the steps done, for the trace
};

}  // namespace hh
