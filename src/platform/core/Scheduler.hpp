#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "MethodTable.hpp"
#include "Object.hpp"
#include "Ref.hpp"
#include "Routine.hpp"

namespace hh {

struct Clock;
class Component;
class GameObject;

// Timed calls and routines of all components. Both are keyed by the owning
// component and a name; both are served once a frame, after the frame calls.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void Invoke(Component& target, std::string_view name, const MethodTable::Call& call, float delay, float repeat);
  void CancelInvoke(const Component& target, std::string_view name);
  void CancelInvokes(const Component& target);
  bool IsInvoking(const Component& target, std::string_view name) const;
  void DestroyLater(GameObject& victim, float delay);

  void StartRoutine(Component& owner, std::string_view name, Routine routine);
  void StopRoutine(const Component& owner, std::string_view name);
  void StopRoutines(const Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;

  // Runs what is due this frame. Work scheduled during this frame waits for the next.
  void Tick();

  size_t pendingCalls() const { return calls_.size(); }
  size_t runningRoutines() const { return routines_.size(); }

 private:
  struct TimedCall {
    Component* target = nullptr;
    std::shared_ptr<LifeToken> life;
    std::string name;
    const MethodTable::Call* call = nullptr;  // null: destroy `victim`
    Ref<GameObject> victim;
    double due = 0.0;
    float repeat = 0.0f;
    uint64_t notBeforeFrame = 0;
    bool done = false;
  };
  struct RoutineEntry {
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> life;
    std::string name;
    Routine::Handle handle{};
    double resumeAt = 0.0;
    uint64_t notBeforeFrame = 0;
    bool done = false;
  };

  // Resumes entry i; returns false when the routine has finished.
  void Resume(size_t index);
  void Cleanup();

  const Clock& clock_;
  std::vector<TimedCall> calls_;
  std::vector<RoutineEntry> routines_;
  int ticking_ = 0;
};

}  // namespace hh
