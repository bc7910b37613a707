#include "autopilot/Autopilot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/runner/RunError.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Steering.hpp"
#include "session/SessionOutcome.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {
namespace {

constexpr const char* kHookButton = "LoadButton";
constexpr const char* kSpeedUpButton = "SpeedUpButton";
constexpr const char* kVehicleManager = "VehicleManager";

// Once the level is decided the run goes on this long, so that the win or
// lose panel opens and the reward is counted and saved.
constexpr double kTailSeconds = 1.0;
// After the last step, the longest the autopilot waits for the level to be decided.
constexpr double kOutcomeWaitSeconds = 180.0;

// Catching: the hook first hovers this far above the load's centre, then sinks
// slowly onto it, so that it does not knock the load away.
constexpr float kHoverAbove = 1.2f;
constexpr float kHoverReach = 0.25f;      // close enough to start sinking
constexpr float kHoverStillness = 0.6f;   // and that slow
constexpr float kSinkBelow = 0.6f;        // aim a little into the load
constexpr float kSinkSpeed = 0.8f;
constexpr int kCatchApproach = 1;
constexpr int kCatchSink = 2;

// Carrying: the load is brought over its target first and then lowered onto
// it, so that it is not dragged through the ground on the way; it has arrived
// when this close and this slow (a hanging load never stops quite still).
constexpr float kCarryAbove = 1.5f;
constexpr float kCarryReach = 0.2f;
constexpr float kCarryStillness = 0.3f;
constexpr float kLowerSpeed = 1.0f;
constexpr int kCarryOver = 0;
constexpr int kCarryDown = 1;

// Ramming: from its start point the helicopter is pushed at full stick toward
// the wall long enough for the ram to strike, then pulled back until the ram
// has swung clear of the wall's surroundings, so that the next strike counts.
constexpr double kRamPushSeconds = 1.3;
constexpr double kRamBackSeconds = 0.9;
constexpr int kRamFlyBack = 0;
constexpr int kRamPush = 1;
constexpr int kRamPull = 2;

}  // namespace

std::unique_ptr<Pilot> Autopilot::Make(const RunOptions& options, Pilot::Controls controls) {
  if (!options.level) throw RunError::Usage("--autopilot flies a level: give --level N");
  std::optional<Walkthrough> plan;
  try {
    plan = Walkthrough::Load(*options.level);
  } catch (const std::exception& e) {
    throw RunError::Usage(e.what());
  }
  if (!plan)
    throw RunError::Usage("--autopilot: level " + std::to_string(*options.level) + " has no walkthrough (" +
                          Walkthrough::FileName(*options.level) + ")");
  auto pilot = std::make_unique<Autopilot>(std::move(*plan), std::move(controls));
  // Writing a walkthrough is easier with each step's end in view.
  const char* trace = std::getenv("HELIHAUL_AUTOPILOT_TRACE");
  pilot->trace_ = trace && *trace && std::string(trace) != "0";
  return pilot;
}

Autopilot::Autopilot(Walkthrough plan, Pilot::Controls controls) : plan_(std::move(plan)), controls_(std::move(controls)) {}

HelicopterActivator* Autopilot::Driver() const { return HelicopterActivator::HelicopterActivatorScript; }

void Autopilot::BeforeFrame() {
  if (finished_) return;
  if (SessionOutcome::kind() != SessionOutcome::Kind::None) {
    controls_.input.InjectStick({});
    if (sinceDecided_ < 0.0) sinceDecided_ = 0.0;
    if (sinceDecided_ >= kTailSeconds) finished_ = true;
    return;
  }
  // The level is still being built.
  HelicopterActivator* driver = Driver();
  if (!driver || !driver->currentHelicopter || !driver->helicopterRb) return;
  while (index_ < plan_.steps.size()) {
    if (Run(plan_.steps[index_])) return;
    if (finished_) return;
    Next();
  }
  controls_.input.InjectStick({});
  if (sincePlan_ < 0.0) sincePlan_ = 0.0;
  if (sincePlan_ > kOutcomeWaitSeconds) GiveUp("the level was not decided after the last step");
}

void Autopilot::AfterFrame(float deltaSeconds) {
  if (finished_) return;
  elapsed_ += deltaSeconds;
  if (sinceDecided_ >= 0.0) sinceDecided_ += deltaSeconds;
  if (sincePlan_ >= 0.0) sincePlan_ += deltaSeconds;
}

void Autopilot::Next() {
  if (trace_ && controls_.screen.log) {
    char line[256];
    const HelicopterActivator* driver = Driver();
    const Vec2 heli = driver && driver->currentHelicopter ? driver->currentHelicopter->transform().position() : Vec2{};
    const GameObject* vehicleObject = Vehicle();
    const float vehicle = vehicleObject ? vehicleObject->transform().position().x : 0.0f;
    played_ += elapsed_;
    std::snprintf(line, sizeof line, "autopilot: %7.2f s step %zu done in %.2f s (%s): helicopter (%.2f, %.2f), vehicle x %.2f",
                  played_, index_ + 1, elapsed_, plan_.steps[index_].Describe().c_str(), heli.x, heli.y, vehicle);
    controls_.screen.log(line);
  }
  ++index_;
  phase_ = 0;
  tapPhase_ = 0;
  taps_ = 0;
  elapsed_ = 0.0;
  phaseBegan_ = 0.0;
  target_ = nullptr;
}

void Autopilot::GiveUp(const std::string& why) {
  controls_.input.InjectStick({});
  std::string line = "autopilot: ";
  if (index_ < plan_.steps.size())
    line += "step " + std::to_string(index_ + 1) + " (" + plan_.steps[index_].Describe() + "): ";
  line += why;
  if (controls_.screen.log) controls_.screen.log(line);
  finished_ = true;
}

bool Autopilot::Run(const Walkthrough::Step& step) {
  using Kind = Walkthrough::Kind;
  if (step.kind == Kind::Wait) return elapsed_ < step.seconds;
  if (step.optional && tapPhase_ == 0 && elapsed_ > step.seconds) return false;
  if (elapsed_ > step.seconds) {
    GiveUp("no success after " + std::to_string(step.seconds) + " s");
    return false;
  }
  switch (step.kind) {
    case Kind::Press: return Tap(step.name);
    case Kind::FlyTo: return FlyTo(step.at, step.within);
    case Kind::Catch: return Catch(step);
    case Kind::CarryTo: return CarryTo(step.at);
    case Kind::Release: return Release();
    case Kind::SpeedUp: return SpeedUp(step.times);
    case Kind::Ram: return Ram(step);
    case Kind::WaitUntilVehiclePast: return VehicleBefore(step.x);
    case Kind::Wait: break;
  }
  return false;
}

bool Autopilot::Tap(const std::string& control) {
  if (tapPhase_ == 0) {
    std::optional<Vec2> at = controls_.screen.locate ? controls_.screen.locate(control) : std::nullopt;
    // A control that is not there yet may still come (a panel opening).
    if (!at) return true;
    controls_.input.InjectPointerMove(ScriptPlayer::kPointer, *at);
    controls_.input.InjectPointerDown(ScriptPlayer::kPointer, *at);
    tapPhase_ = 1;
    return true;
  }
  if (tapPhase_ == 1) {
    controls_.input.InjectPointerUp(ScriptPlayer::kPointer);
    tapPhase_ = 2;
    return true;  // the click lands in the coming frame
  }
  tapPhase_ = 0;
  return false;
}

bool Autopilot::FlyTo(Vec2 target, float within) {
  HelicopterActivator& driver = *Driver();
  const Vec2 at = driver.helicopterRb->position();
  const Vec2 velocity = driver.helicopterRb->velocity();
  // A waypoint is flown through at speed; the next step takes the stick over.
  if (within > 0.0f && (target - at).Length() < within) return false;
  if (Steering::Arrived(target, at, velocity)) {
    controls_.input.InjectStick({});
    return false;
  }
  controls_.input.InjectStick(Steering::Stick(target, at, velocity));
  return true;
}

GameObject* Autopilot::Held() const {
  HelicopterActivator* driver = Driver();
  if (!driver || !driver->loadJoint || !driver->loadJoint->enabled()) return nullptr;
  Rigidbody2D* body = driver->loadJoint->connectedBody();
  return body ? &body->gameObject() : nullptr;
}

GameObject* Autopilot::NearestNamed(const std::string& name, Vec2 near) const {
  GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& o : controls_.runtime.objects()) {
    if (!o->IsAlive() || !o->activeInHierarchy() || o->name != name) continue;
    const float d = (o->transform().position() - near).Length();
    if (d < best) {
      best = d;
      nearest = o.get();
    }
  }
  return nearest;
}

bool Autopilot::Catch(const Walkthrough::Step& step) {
  HelicopterActivator& driver = *Driver();
  if (phase_ == 0) {
    target_ = NearestNamed(step.name, step.at);
    if (!target_) {
      GiveUp("no load named " + step.name);
      return false;
    }
    phase_ = kCatchApproach;
  }
  if (!target_) {
    GiveUp("the load is gone");
    return false;
  }
  if (GameObject* held = Held(); held == target_.get()) {
    controls_.input.InjectStick({});
    return false;
  }
  // An idle hook is armed first; the tap in progress is finished first.
  if (tapPhase_ != 0 || !driver.loadButtonEnabled) {
    controls_.input.InjectStick({});
    Tap(kHookButton);
    return true;
  }
  const Vec2 load = target_->transform().position();
  const Vec2 hook = driver.handlerTrigger ? driver.handlerTrigger->transform().position() : driver.helicopterRb->position();
  // A load riding on something (a ship's deck) is followed: the hook steers
  // by its speed relative to the load.
  const Rigidbody2D* loadBody = target_->GetComponent<Rigidbody2D>();
  const Vec2 velocity = driver.helicopterRb->velocity() - (loadBody ? loadBody->velocity() : Vec2{});
  const Vec2 hover{load.x, load.y + kHoverAbove};
  if (phase_ == kCatchApproach) {
    if ((hover - hook).Length() < kHoverReach && velocity.Length() < kHoverStillness) phase_ = kCatchSink;
    controls_.input.InjectStick(Steering::Stick(hover, hook, velocity));
    return true;
  }
  controls_.input.InjectStick(Steering::Stick({load.x, load.y - kSinkBelow}, hook, velocity, kSinkSpeed));
  return true;
}

bool Autopilot::CarryTo(Vec2 target) {
  GameObject* held = Held();
  Rigidbody2D* body = held ? held->GetComponent<Rigidbody2D>() : nullptr;
  if (!body) {
    GiveUp("nothing on the hook to carry");
    return false;
  }
  const Vec2 at = body->position();
  const Vec2 velocity = body->velocity();
  const Vec2 over{target.x, std::max(target.y + kCarryAbove, at.y)};
  if (phase_ == kCarryOver) {
    if (std::abs(over.x - at.x) < kCarryReach && velocity.Length() < kHoverStillness) phase_ = kCarryDown;
    controls_.input.InjectStick(Steering::Stick(over, at, velocity));
    return true;
  }
  if ((target - at).Length() < kCarryReach && velocity.Length() < kCarryStillness) {
    controls_.input.InjectStick({});
    return false;
  }
  controls_.input.InjectStick(Steering::Stick(target, at, velocity, kLowerSpeed));
  return true;
}

bool Autopilot::Release() {
  controls_.input.InjectStick({});
  // A finished tap is looked at in the next frame: a load still held is tapped again.
  if (tapPhase_ != 0) {
    Tap(kHookButton);
    return true;
  }
  return Held() ? Tap(kHookButton) : false;
}

bool Autopilot::SpeedUp(int times) {
  if (Tap(kSpeedUpButton)) return true;
  return ++taps_ < times;
}

bool Autopilot::Ram(const Walkthrough::Step& step) {
  if (!Held()) {
    GiveUp("nothing on the hook to ram with");
    return false;
  }
  const double inPhase = elapsed_ - phaseBegan_;
  auto nextPhase = [this](int phase) {
    phase_ = phase;
    phaseBegan_ = elapsed_;
  };
  if (phase_ == kRamFlyBack) {
    if (taps_ == step.times) return false;
    if (!FlyTo(step.at)) nextPhase(kRamPush);
    return true;
  }
  if (phase_ == kRamPush) {
    controls_.input.InjectStick({step.toward, 0.0f});
    if (inPhase >= kRamPushSeconds) nextPhase(kRamPull);
    return true;
  }
  controls_.input.InjectStick({-step.toward, 0.0f});
  if (inPhase >= kRamBackSeconds) {
    ++taps_;
    nextPhase(kRamFlyBack);
  }
  return true;
}

GameObject* Autopilot::Vehicle() const {
  GameObject* o = controls_.runtime.FindByName(kVehicleManager);
  VehicleManager* manager = o ? o->GetComponent<VehicleManager>() : nullptr;
  return manager ? manager->vehicle.get() : nullptr;
}

bool Autopilot::VehicleBefore(float x) const {
  const GameObject* vehicle = Vehicle();
  return !vehicle || vehicle->transform().position().x < x;
}

}  // namespace hh
