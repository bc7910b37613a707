/*
 * Turns a loaded script into injected pointer, key and stick input, one command at a time. Before
 * a frame, Step runs on the current command: true means it needs the coming frame, false means it
 * is finished and the next command starts within the same call. After the frame the frame and time
 * counters go up, and commands read them to tell how far along they are. Next clears them, so a
 * command does not inherit its predecessor's time. Failures leave as exceptions through Fail,
 * which does not return, so the code after a failed check can rely on what was checked.
 */
#include "ScriptPlayer.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/runner/RunError.hpp"
#include "platform/runner/Steering.hpp"

namespace hh {

namespace {
using Op = ScriptCommand::Op;

// Frame times add up with rounding; a wait of exactly N frames must not take N+1.
constexpr double kTimeSlack = 1e-6;

// Used by gestures and key presses alone: nothing sent yet, pressed, released. The release gets a
// frame of its own before the command ends.
enum Phase { kBegin = 0, kDown = 1, kDone = 2 };

}  // namespace

// Holds references to the script, runtime and input, so all three must outlive the player.
ScriptPlayer::ScriptPlayer(const Script& script, Runtime& runtime, Input& input, Screen screen)
    : script_(script), runtime_(runtime), input_(input), screen_(std::move(screen)) {}

void ScriptPlayer::BeforeFrame() {
  while (!finished()) {
    if (Step(script_.commands()[index_])) return;
    Next();
  }
}

void ScriptPlayer::AfterFrame(float deltaSeconds) {
  if (finished()) return;
  ++frames_;
  elapsed_ += deltaSeconds;
}

void ScriptPlayer::Next() {
  ++index_;
  phase_ = kBegin;
  frames_ = 0;
  elapsed_ = 0.0;
}

bool ScriptPlayer::Step(const ScriptCommand& c) {
  switch (c.op) {
    // At 0.1 s a frame, a wait of 0.5 s takes five frames: the sixth check sees 0.5 and lets go.
    case Op::Wait: return elapsed_ + kTimeSlack < c.seconds;
    case Op::Frames: return frames_ < c.count;
    case Op::Press:
    case Op::Hold:
    case Op::Drag:
    case Op::Tap: return Gesture(c);
    case Op::Key: return KeyPress(c);
    case Op::KeyDown:
    case Op::KeyUp:
      // Injected on the first call and finished on the second, so one frame runs with the new key
      // state before the next command.
      if (frames_ > 0) return false;
      input_.InjectKey(c.key, c.op == Op::KeyDown);
      return true;
    case Op::Stick:
      if (frames_ > 0) return false;
      input_.InjectStick(c.point);
      return true;
    case Op::FlyTo: return FlyTo(c);
    case Op::Follow: return Follow(c);
    case Op::Screenshot:
      if (frames_ > 0) return false;
      if (!screen_.screenshot) Fail(c, "screenshot: this run draws nothing");
      screen_.screenshot(c.text);
      return true;
    case Op::ExpectScene:
      if (runtime_.activeScene() != c.text)
        Fail(c, "expect-scene " + c.text + ": the active scene is \"" + runtime_.activeScene() + "\"");
      return false;
    case Op::ExpectObject:
      if (!runtime_.FindByName(c.text)) Fail(c, "expect-object " + c.text + ": no active object has that name");
      return false;
    case Op::Log:
      // A run without a log function skips the line, whereas a missing screenshot function is a
      // failure.
      if (screen_.log) screen_.log(c.text);
      return false;
  }
  return false;
}

bool ScriptPlayer::Gesture(const ScriptCommand& c) {
  if (phase_ == kBegin) {
    start_ = c.op == Op::Tap ? (screen_.toPixels ? screen_.toPixels(c.point) : c.point) : Locate(c);
    input_.InjectPointerMove(kPointer, start_);
    input_.InjectPointerDown(kPointer, start_);
    phase_ = kDown;
    return true;
  }
  if (phase_ == kDone) return false;
  float duration = (c.op == Op::Hold || c.op == Op::Drag) ? c.seconds : 0.0f;
  // elapsed_ counts from the press, as the phase change does not reset it. A press or tap has
  // duration 0 and is released one frame later.
  bool over = elapsed_ + kTimeSlack >= duration;
  if (c.op == Op::Drag) {
    // Dragging 100 units over 0.5 s has the pointer 20 units along after 0.1 s. The last step is
    // forced to 1, so the finger lifts exactly at the end point.
    float t = over || duration <= 0.0f ? 1.0f : static_cast<float>(elapsed_ / duration);
    Vec2 delta = screen_.deltaToPixels ? screen_.deltaToPixels(c.point) : c.point;
    input_.InjectPointerMove(kPointer, start_ + delta * std::clamp(t, 0.0f, 1.0f));
  }
  if (over) {
    input_.InjectPointerUp(kPointer);
    phase_ = kDone;
  }
  return true;
}

bool ScriptPlayer::FlyTo(const ScriptCommand& c) {
  GameObject* o = runtime_.FindByName(c.text);
  if (!o) Fail(c, "fly-to: no active object named \"" + c.text + "\"");
  const Vec2 at = o->transform().position();
  const Vec2 velocity = VelocitySinceLastFrame(at);
  const Vec2 error = c.point - at;
  // A waypoint: on to the next command at speed, the stick still held.
  if (c.within > 0.0f && error.Length() < c.within) return false;
  // The velocity reads zero on the first frame whatever the real speed, so arrival counts only
  // from the second. Testing it before the time limit lets an arrival on the frame that runs over
  // still succeed.
  if (frames_ > 0 && Steering::Arrived(c.point, at, velocity)) {
    input_.InjectStick({});
    return false;
  }
  if (elapsed_ > c.seconds)
    Fail(c, "fly-to " + c.text + ": still " + std::to_string(error.Length()) + " units away after " +
                std::to_string(c.seconds) + " s");
  const Vec2 stick = Steering::Stick(c.point, at, velocity);
  input_.InjectStick(stick);
  return true;
}

Vec2 ScriptPlayer::VelocitySinceLastFrame(Vec2 at) {
  Vec2 velocity{};
  // Values left by an earlier command are ignored while frames_ is 0, and a frame of zero length
  // causes no division by zero. A second call in the same frame would return zero, so call this
  // once per frame.
  if (frames_ > 0 && elapsed_ > lastElapsed_) velocity = (at - lastAt_) / static_cast<float>(elapsed_ - lastElapsed_);
  lastAt_ = at;
  lastElapsed_ = elapsed_;
  return velocity;
}

bool ScriptPlayer::Follow(const ScriptCommand& c) {
  GameObject* o = runtime_.FindByName(c.text);
  if (!o) Fail(c, "follow: no active object named \"" + c.text + "\"");
  const Vec2 at = o->transform().position();
  if (frames_ == 0) {
    // Of several objects of the target's name (loads often share one), the
    // one nearest the follower when the command begins.
    followed_ = nullptr;
    float nearest = 0.0f;
    for (const auto& candidate : runtime_.objects()) {
      if (!candidate->IsAlive() || !candidate->activeInHierarchy() || candidate->name != c.target) continue;
      const float d = (candidate->transform().position() - at).Length();
      // The first candidate is taken whatever its distance; at equal distances the earlier one
      // stays.
      if (!followed_ || d < nearest) {
        followed_ = candidate.get();
        nearest = d;
      }
    }
    if (!followed_) Fail(c, "follow: no active object named \"" + c.target + "\"");
  }
  if (!followed_) {
    input_.InjectStick({});
    return false;  // it is gone: a load that burst, say
  }
  const Vec2 target = followed_->transform().position() + c.point;
  // The steering sees the follower as the target sees it, so that it matches
  // a moving target's pace instead of lagging behind it.
  const Vec2 velocity = VelocitySinceLastFrame(at - target);
  // Running out of time is the normal end here; in FlyTo it is a failure.
  if (elapsed_ + kTimeSlack >= c.seconds) {
    input_.InjectStick({});
    return false;
  }
  input_.InjectStick(Steering::Stick(target, at, velocity));
  return true;
}

bool ScriptPlayer::KeyPress(const ScriptCommand& c) {
  if (phase_ == kDone) return false;
  // Down on the first pass, up on the second, with a frame after each.
  input_.InjectKey(c.key, phase_ == kBegin);
  ++phase_;
  return true;
}

Vec2 ScriptPlayer::Locate(const ScriptCommand& c) const {
  std::optional<Vec2> at = screen_.locate ? screen_.locate(c.text) : std::nullopt;
  if (!at) Fail(c, std::string(c.op == Op::Press ? "press" : c.op == Op::Hold ? "hold" : "drag") +
                       ": no active interface object named \"" + c.text + "\"");
  return *at;
}

void ScriptPlayer::Fail(const ScriptCommand& c, const std::string& problem) const {
  throw RunError::Failure(script_.Where(c) + ": " + problem);
}

}  // namespace hh
