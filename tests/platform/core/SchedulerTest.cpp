/*
 * Tests delayed calls, coroutines, delayed destruction and fixed physics steps against a clock
 * that the tests move by hand. Clockwork offers its methods by name and logs each run, timed calls
 * with their frame number. The fixture spends frame 1 on starting the component, so each test
 * begins at t = 0.1 s and the first frame it runs is frame 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace hh {
namespace {

constexpr float kFrame = 0.1f;

// A component with methods reachable by name, logging when they run.
class Clockwork : public Component {
 public:
  std::vector<std::string> log;

  void Ping() { log.push_back("Ping@" + std::to_string(Time::frameCount())); }
  void Pong() { log.push_back("Pong@" + std::to_string(Time::frameCount())); }
  Routine Countdown() {
    log.push_back("count 3");
    co_await NextFrame{};
    log.push_back("count 2");
    co_await WaitForSeconds{0.25f};
    log.push_back("count 1");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame{};
    }
  }

  // Maps the strings given to Invoke and StartCoroutine to member functions. The static table is
  // built on first use and shared by all instances, and a name not entered here throws when it is
  // used.
  const MethodTable* Methods() const override {
    static const MethodTable table = MethodTable("Clockwork")
                                         .Method("Ping", &Clockwork::Ping)
                                         .Method("Pong", &Clockwork::Pong)
                                         .Coroutine("Countdown", &Clockwork::Countdown)
                                         .Coroutine("Forever", &Clockwork::Forever);
    return &table;
  }
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    object = rt.CreateObject("clock");
    clock = object->AddComponent<Clockwork>();
    rt.Frame(kFrame);  // frame 1: started
  }
  Runtime rt;
  GameObject* object;
  Clockwork* clock;
};

TEST_F(SchedulerTest, ZeroDelayRunsNextFrameNeverInsideTheCall) {
  clock->Invoke("Ping", 0.0f);
  // Even with no delay the call waits for the next frame, so a caller never sees its own method
  // run in the middle of its code.
  EXPECT_TRUE(clock->log.empty());
  EXPECT_TRUE(clock->IsInvoking("Ping"));
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log, (std::vector<std::string>{"Ping@2"}));
  EXPECT_FALSE(clock->IsInvoking("Ping"));
}

TEST_F(SchedulerTest, DelaysCountGameTimeAndCancelByName) {
  clock->Invoke("Ping", 0.25f);  // due at frame 4 (t = 0.4 >= 0.35)
  clock->Invoke("Pong", 0.25f);
  clock->CancelInvoke("Pong");
  for (int i = 0; i < 5; ++i) rt.Frame(kFrame);
  EXPECT_EQ(clock->log, (std::vector<std::string>{"Ping@4"}));
}

TEST_F(SchedulerTest, RepeatingCallsUntilCancelled) {
  // Scheduled at t = 0.1: due at 0.1, 0.3, 0.5, ...; frames come every 0.1.
  clock->InvokeRepeating("Ping", 0.0f, 0.2f);
  for (int i = 0; i < 5; ++i) rt.Frame(kFrame);
  // The next run would be due at 0.7, in the first of the two frames below.
  clock->CancelInvoke();
  rt.Frame(kFrame);
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log, (std::vector<std::string>{"Ping@2", "Ping@3", "Ping@5"}));
}

TEST_F(SchedulerTest, TimedCallsKeepRunningOnInactiveObjects) {
  clock->Invoke("Ping", 0.0f);
  // Timed calls survive deactivation, whereas coroutines are stopped by it, as
  // RoutinesStopWithTheirObject shows.
  object->SetActive(false);
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log.size(), 1u);
}

TEST_F(SchedulerTest, UnknownNamesFailLoudly) {
  EXPECT_THROW(clock->Invoke("Pnig", 1.0f), std::logic_error);
  EXPECT_THROW(clock->StartCoroutine("Nope"), std::logic_error);
}

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnceThenFollowsItsWaits) {
  clock->StartCoroutine("Countdown");
  EXPECT_EQ(clock->log, (std::vector<std::string>{"count 3"}));
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log.back(), "count 2");
  rt.Frame(kFrame);  // only 0.1 s of the 0.25 s
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log.back(), "count 2");
  // The wait began at t = 0.2 and ends at 0.45, so the frames at 0.3 and 0.4 come too early and
  // the one at 0.5 resumes the routine.
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log.back(), "count 1");
  EXPECT_EQ(rt.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, StopByNameStopsEveryRoutineOfThatName) {
  clock->StartCoroutine("Forever");
  clock->StartCoroutine("Forever");
  clock->StartCoroutine("Countdown");
  clock->StopCoroutine("Forever");
  // Starting a routine runs its first part at once, so those entries are dropped to leave only
  // what the next frame adds.
  clock->log.clear();
  rt.Frame(kFrame);
  EXPECT_EQ(clock->log, (std::vector<std::string>{"count 2"}));
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObject) {
  clock->StartCoroutine("Forever");
  object->SetActive(false);
  object->SetActive(true);
  clock->log.clear();
  rt.Frame(kFrame);
  EXPECT_TRUE(clock->log.empty()) << "deactivation stops routines for good";

  clock->StartCoroutine("Forever");
  clock->Invoke("Ping", 0.0f);
  Destroy(object);
  // The component is gone with its object, so the pointer must not be used again.
  clock = nullptr;
  rt.Frame(kFrame);
  EXPECT_EQ(rt.scheduler().runningRoutines(), 0u);
  EXPECT_EQ(rt.scheduler().pendingCalls(), 0u);
}

TEST_F(SchedulerTest, DestroyAfterDelay) {
  Ref<GameObject> ref = object;
  // Due at 0.1 + 0.15 = 0.25, so the object outlives the frame at 0.2 and is gone after the one at
  // 0.3.
  rt.Destroy(object, 0.15f);
  rt.Frame(kFrame);
  EXPECT_TRUE(ref);
  rt.Frame(kFrame);
  EXPECT_FALSE(ref);
}

TEST_F(SchedulerTest, FixedStepsFollowGameTimeWithACap) {
  class StepCounter : public Component {
   public:
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside FixedUpdate deltaTime is the step length, not the length of the frame.
      seenDelta = Time::deltaTime();
    }
  };
  auto* counter = rt.CreateObject("steps")->AddComponent<StepCounter>();
  rt.Frame(0.0f);
  rt.Frame(0.05f);  // 2 steps, 0.01 carried
  rt.Frame(0.01f);  // 1 more
  EXPECT_EQ(counter->steps, 3);
  EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
  Time::SetTimeScale(0.5f);
  // The scale turns 0.08 s into two steps of 0.02 s, which brings the count from 3 to 5.
  rt.Frame(0.08f);  // 0.04 of game time
  EXPECT_EQ(counter->steps, 5);
  Time::SetTimeScale(1.0f);
  // Uncapped, this frame would take about 500 steps.
  rt.Frame(10.0f);  // a stall does not spiral
  EXPECT_EQ(counter->steps, 5 + rt.clock().maxStepsPerFrame);
}

}  // namespace
}  // namespace hh
