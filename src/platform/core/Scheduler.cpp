/*
 * Keeps delayed calls, delayed destructions and running routines, and fires those that are due
 * when Tick runs once per frame. Cancelling or finishing only marks an entry as done, and Cleanup
 * erases it later, so entries keep their index while Tick walks them. Each entry shares its
 * target's life token, which is tested before the target is touched.
 */
#include "Scheduler.hpp"

#include <algorithm>

#include "Clock.hpp"
#include "Component.hpp"
#include "GameObject.hpp"
#include "Runtime.hpp"

namespace hh {

Scheduler::~Scheduler() {
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
}

void Scheduler::Invoke(Component& target, std::string_view name, const MethodTable::Call& call, float delay,
                       float repeat) {
  TimedCall c;
  c.target = &target;
  c.life = target.Life();
  c.name = std::string(name);
  // Stores a pointer rather than a copy, so the method table entry must outlive the scheduled
  // call.
  c.call = &call;
  c.due = clock_.time + std::max(0.0f, delay);
  c.repeat = repeat;
  // Even a zero delay waits for the next frame, so a method that invokes itself cannot loop within
  // one Tick.
  c.notBeforeFrame = clock_.frameCount + 1;
  calls_.push_back(std::move(c));
}

void Scheduler::DestroyLater(GameObject& victim, float delay) {
  TimedCall c;
  c.victim = Ref<GameObject>(&victim);
  c.life = victim.Life();
  c.due = clock_.time + std::max(0.0f, delay);
  c.notBeforeFrame = clock_.frameCount + 1;
  calls_.push_back(std::move(c));
}

void Scheduler::CancelInvoke(const Component& target, std::string_view name) {
  for (auto& c : calls_)
    if (c.target == &target && c.call && c.name == name) c.done = true;
}

void Scheduler::CancelInvokes(const Component& target) {
  for (auto& c : calls_)
    if (c.target == &target) c.done = true;
}

bool Scheduler::IsInvoking(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const TimedCall& c) {
    return !c.done && c.target == &target && c.call && c.name == name && c.life->alive;
  });
}

void Scheduler::StartRoutine(Component& owner, std::string_view name, Routine routine) {
  // On either early return the Routine still owns its coroutine and destroys it.
  if (!routine.valid()) return;
  // An inactive object cannot run routines; the routine is dropped, as it
  // would be stopped at its first frame anyway.
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) return;
  RoutineEntry e;
  e.owner = &owner;
  e.life = owner.Life();
  e.name = std::string(name);
  e.handle = routine.Release();
  routines_.push_back(std::move(e));
  // The routine runs to its first wait right here, before StartRoutine returns.
  Resume(routines_.size() - 1);
}

void Scheduler::StopRoutine(const Component& owner, std::string_view name) {
  // A routine that stops itself goes on to its next co_await or its end, and is not resumed after
  // that.
  for (auto& r : routines_)
    if (r.owner == &owner && r.name == name) r.done = true;
}

void Scheduler::StopRoutines(const Component& owner) {
  for (auto& r : routines_)
    if (r.owner == &owner) r.done = true;
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const RoutineEntry& r) { return !r.done && r.owner == &owner && r.name == name; });
}

void Scheduler::Resume(size_t index) {
  // The handle is copied because the resumed code may start routines and reallocate the vector.
  Routine::Handle h = routines_[index].handle;
  h.promise().wait = Routine::Wait::None;
  ++ticking_;
  h.resume();
  --ticking_;
  RoutineEntry& e = routines_[index];  // the vector may have grown meanwhile
  if (h.done()) {
    e.done = true;
    // The entry is already marked done, so the error reaches the caller once and the routine is
    // not resumed again.
    if (auto error = h.promise().error) {
      h.promise().error = nullptr;
      std::rethrow_exception(error);
    }
    return;
  }
  e.notBeforeFrame = clock_.frameCount + 1;
  // WaitForSeconds{0.5} at time 2.0 resumes at 2.5; for a frame wait, 0 leaves the frame number as
  // the only gate.
  e.resumeAt = h.promise().wait == Routine::Wait::Seconds ? clock_.time + h.promise().seconds : 0.0;
}

void Scheduler::Tick() {
  const uint64_t frame = clock_.frameCount;
  const double now = clock_.time;
  // The count is taken beforehand, so calls added during the walk wait for a later Tick.
  const size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount; ++i) {
    TimedCall& c = calls_[i];
    if (c.done || frame < c.notBeforeFrame || now + 1e-9 < c.due) continue;
    if (!c.life->alive) {
      c.done = true;
      continue;
    }
    if (!c.call) {
      c.done = true;
      if (c.victim) Runtime::Current().Destroy(c.victim.get());
      continue;
    }
    const MethodTable::Call* call = c.call;
    Component* target = c.target;
    if (c.repeat > 0.0f) {
      // Counts from the due time, not from now, to avoid drift: due at 1.0 with a repeat of 0.5
      // but fired at 1.1, it is next due at 1.5.
      c.due += c.repeat;
      c.notBeforeFrame = frame + 1;
    } else {
      // Marked before the call, so the method sees itself as no longer pending and may schedule
      // itself anew.
      c.done = true;
    }
    (*call)(*target);  // may schedule more calls: `c` is not used after this
  }
  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount; ++i) {
    RoutineEntry& r = routines_[i];
    if (r.done) continue;
    if (!r.life->alive) {
      r.done = true;
      continue;
    }
    if (frame < r.notBeforeFrame || now + 1e-9 < r.resumeAt) continue;
    Resume(i);
  }
  Cleanup();
}

void Scheduler::Cleanup() {
  // Destroying a coroutine that is not suspended is undefined behaviour, so nothing is freed while
  // one is being resumed.
  if (ticking_ > 0) return;
  std::erase_if(calls_, [](const TimedCall& c) { return c.done; });
  for (auto& r : routines_)
    if (r.done && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](const RoutineEntry& r) { return r.done; });
}

}  // namespace hh
