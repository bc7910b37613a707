/*
 * Checks a state machine whose states have a length and an optional tween, and which moves on
 * triggers, bools and the end of a state. Each test declares parameters and states before the
 * transitions that name them, then steps a Runtime by hand and reads the state, a parameter or the
 * value a tween wrote. The first state added is the one the animator starts in. Tweens and hooks
 * write to locals by reference, so those locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace hh {
namespace {

constexpr float kFrame = 0.1f;

class AnimatorTest : public ::testing::Test {
 protected:
  Animator* MakeAnimator() { return rt.CreateObject("panel")->AddComponent<Animator>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  // A panel: Hidden <-> Shown on the "show" and "hide" triggers.
  Animator* MakePanel() {
    Animator* a = MakeAnimator();
    a->AddTrigger("show");
    a->AddTrigger("hide");
    a->AddState("Hidden", 0.0f);
    a->AddState("Shown", 0.3f);
    a->AddTransition("Hidden", "Shown").WhenTrigger("show");
    a->AddTransition("Shown", "Hidden").WhenTrigger("hide");
    return a;
  }

  Runtime rt;
};

TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
  Animator* a = MakePanel();
  Frames(1);
  EXPECT_TRUE(a->IsInState("Hidden"));

  a->SetTrigger("show");
  // GetBool reads triggers as well: true while one is pending, false once a transition has taken
  // it.
  EXPECT_TRUE(a->GetBool("show"));
  Frames(1);
  EXPECT_EQ(a->currentState(), "Shown");
  EXPECT_FALSE(a->GetBool("show"));
  a->SetTrigger("hide");
  Frames(3);
  EXPECT_TRUE(a->IsInState("Hidden"));

  // A trigger no transition can take yet waits for one, unless it is reset.
  a->SetTrigger("hide");
  Frames(2);
  EXPECT_TRUE(a->IsInState("Hidden"));
  EXPECT_TRUE(a->GetBool("hide"));
  // Without the reset the pending "hide" would send the panel back to Hidden as soon as "show" had
  // brought it to Shown.
  a->ResetTrigger("hide");
  a->SetTrigger("show");
  Frames(3);
  EXPECT_TRUE(a->IsInState("Shown"));
}

TEST_F(AnimatorTest, BoolTransitionsBothWaysAndReadsBackWhatWasSet) {
  Animator* a = MakeAnimator();
  float lift = -1.0f;
  a->AddBool("liftUp1", false);
  a->AddState("Down", 0.0f, false, [&](float t) { lift = 1.0f - t; });
  a->AddState("Up", 1.0f, false, [&](float t) { lift = t; });
  a->AddTransition("Down", "Up").WhenBool("liftUp1", true);
  a->AddTransition("Up", "Down").WhenBool("liftUp1", false);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Down"));

  a->SetBool("liftUp1", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Up"));
  // The frame that takes a transition enters the new state at 0, so three more frames of 0.1 s
  // bring this 1 s state to 0.3.
  Frames(3);
  EXPECT_TRUE(a->GetBool("liftUp1"));  // the value, not the lift's 0.3
  EXPECT_NEAR(lift, 0.3f, 1e-5f);
  // Two seconds, twice the length of Up: reaching the end does not leave a state unless a
  // transition says so.
  Frames(20);
  EXPECT_TRUE(a->IsInState("Up"));  // a bool holds its state; nothing is consumed

  a->SetBool("liftUp1", false);
  // A set value reads back at once; only the change of state waits for the next frame.
  EXPECT_FALSE(a->GetBool("liftUp1"));
  Frames(1);
  EXPECT_TRUE(a->IsInState("Down"));
  a->SetBool("liftUp1", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Up"));
}

TEST_F(AnimatorTest, TweenRunsFromZeroToOneAndEndsOnOne) {
  Animator* a = MakeAnimator();
  std::vector<float> ts;
  std::vector<std::string> calls;
  Animator::State& s = a->AddState("Slide", 0.5f, false, [&](float t) { ts.push_back(t); });
  // The hooks are set through the returned reference before any frame runs, because the first
  // frame already enters the state.
  s.onEnter = [&] { calls.push_back("enter"); };
  s.onExit = [&] { calls.push_back("exit"); };
  a->AddState("Rest", 0.0f);
  a->AddTransition("Slide", "Rest").AfterExit();
  Frames(10);
  // A 0.1 s frame is 0.2 of a 0.5 s state. Entering reports 0, then five frames report 0.2 to 1.0,
  // which makes six values; the later frames add none, as the tween has ended.
  const std::vector<float> expected = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  ASSERT_EQ(ts.size(), expected.size());
  for (size_t i = 0; i < ts.size(); ++i) EXPECT_NEAR(ts[i], expected[i], 1e-5f) << i;
  // Exact equality, unlike the loop above: summed frame times may round, but the last value must
  // be 1 so that a tween lands on its target.
  EXPECT_EQ(ts.back(), 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_TRUE(a->IsInState("Rest"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheEndAndForTheConditions) {
  Animator* a = MakeAnimator();
  // Declared without a value, a bool starts as false, which is why Shake cannot leave at first.
  a->AddBool("calm");
  a->AddState("Shake", 0.5f);
  a->AddState("Idle", 0.0f);
  a->AddState("Spin", 0.4f, true);
  // AfterExit and WhenBool add up: the state must have ended and the bool must match.
  a->AddTransition("Shake", "Idle").AfterExit().WhenBool("calm", true);
  a->AddTransition("Idle", "Spin").WhenBool("calm", false);
  a->AddTransition("Spin", "Idle").AfterExit().WhenBool("calm", true);

  Frames(8);
  EXPECT_TRUE(a->IsInState("Shake"));  // ended, but not calm yet
  a->SetBool("calm", true);
  Frames(1);
  EXPECT_TRUE(a->IsInState("Idle"));

  a->SetBool("calm", false);
  // The first frame takes the transition into Spin, the second advances it to 0.1 s of its 0.4 s
  // pass.
  Frames(2);
  ASSERT_TRUE(a->IsInState("Spin"));
  a->SetBool("calm", true);  // a loop leaves at the end of its pass
  // Now at 0.3 s of 0.4 s, so Spin stays although "calm" is already true. The next two frames
  // cover the end of the pass.
  Frames(2);
  EXPECT_TRUE(a->IsInState("Spin"));
  Frames(2);
  EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, InactiveObjectDoesNotAdvanceAndResumesOrRestarts) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    Animator* a = MakeAnimator();
    float last = -1.0f;
    a->resetOnEnable = reset;
    a->AddState("Rise", 1.0f, false, [&](float t) { last = t; });
    a->AddState("Top", 0.0f);
    a->AddTransition("Rise", "Top").AfterExit();
    Frames(4);  // the first frame enters and advances
    a->gameObject().SetActive(false);
    // Two seconds would be enough to finish Rise and reach Top if an inactive object still
    // advanced.
    Frames(20);
    EXPECT_NEAR(last, 0.4f, 1e-5f);
    EXPECT_TRUE(a->IsInState("Rise"));
    a->gameObject().SetActive(true);
    Frames(1);
    // Resuming goes on from 0.4 to 0.5. With resetOnEnable the frame enters Rise anew and advances
    // it to 0.1.
    EXPECT_NEAR(last, reset ? 0.1f : 0.5f, 1e-5f);
    rt.Destroy(&a->gameObject());  // its tween writes to this pass's `last`
  }
}

TEST_F(AnimatorTest, SpeedAndClockChoice) {
  struct Case {
    float speed;
    bool fixed;
    bool unscaled;
    float timeScale;
    float expected;  // progress of a 1 s state after 0.25 s of frames
  };
  for (Case c : {Case{1.0f, false, false, 1.0f, 0.25f}, Case{2.0f, false, false, 1.0f, 0.5f},
                 Case{1.0f, true, false, 1.0f, 0.24f},  // whole physics steps of 0.02 s
                 Case{1.0f, false, false, 0.0f, 0.0f}, Case{1.0f, false, true, 0.0f, 0.25f}}) {
    SCOPED_TRACE(testing::Message() << c.speed << " fixed " << c.fixed << " unscaled " << c.unscaled);
    Runtime local;
    // The time scale is static and shared between runtimes, so each case sets its own value.
    Time::SetTimeScale(c.timeScale);
    auto* a = local.CreateObject("a")->AddComponent<Animator>();
    float last = -1.0f;
    a->speed = c.speed;
    a->updateInFixedStep = c.fixed;
    a->unscaledTime = c.unscaled;
    a->AddState("Go", 1.0f, false, [&](float t) { last = t; });
    // A frame of no length enters the state and reports 0 without advancing. The case with time
    // scale 0 therefore expects 0 and not the initial -1.
    local.Frame(0.0f);  // enters the state
    // Five frames make 0.25 s. The fixed case fits 12 whole steps of 0.02 s into that, giving 0.24
    // with 0.01 s left over.
    for (int i = 0; i < 5; ++i) local.Frame(0.05f);
    EXPECT_NEAR(last, c.expected, 1e-4f);
  }
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsButAHeldBoolDoesNot) {
  Animator* a = MakeAnimator();
  int shakes = 0;
  int alarms = 0;
  a->AddTrigger("shake");
  a->AddBool("alarm");
  a->AddState("Still", 0.0f);
  a->AddState("Shake", 1.0f).onEnter = [&] { ++shakes; };
  a->AddState("Alarm", 1.0f, true).onEnter = [&] { ++alarms; };
  a->AddAnyStateTransition("Shake").WhenTrigger("shake");
  a->AddAnyStateTransition("Alarm").WhenBool("alarm", true);
  a->AddTransition("Shake", "Still").AfterExit();
  Frames(1);
  a->SetTrigger("shake");
  Frames(3);
  a->SetTrigger("shake");
  Frames(3);
  EXPECT_EQ(shakes, 2);
  // The second shake enters again at 0 and two frames bring it to 0.2; without a restart it would
  // stand at 0.5.
  EXPECT_LT(a->normalizedTime(), 0.35f);

  a->SetBool("alarm", true);
  // The bool holds in all ten frames, but its transition does not enter Alarm again while Alarm is
  // the current state.
  Frames(10);
  EXPECT_EQ(alarms, 1);
  EXPECT_TRUE(a->IsInState("Alarm"));
}

TEST_F(AnimatorTest, ContentMistakes) {
  Animator* a = MakePanel();
  // Mistakes made while building throw at once; wrong parameter names used later, further down,
  // only write a line and change nothing.
  EXPECT_THROW(a->AddTransition("Hidden", "Gone"), std::invalid_argument);
  EXPECT_THROW(a->AddAnyStateTransition("Gone"), std::invalid_argument);
  EXPECT_THROW(a->AddTransition("Hidden", "Shown").WhenBool("show", true), std::invalid_argument);  // a trigger
  EXPECT_THROW(a->AddTransition("Hidden", "Shown").WhenTrigger("nope"), std::invalid_argument);
  EXPECT_THROW(a->AddState("Shown", 1.0f), std::invalid_argument);
  // Bools and triggers share one set of names.
  EXPECT_THROW(a->AddBool("show"), std::invalid_argument);
  EXPECT_THROW(a->Play("Gone"), std::invalid_argument);

  testing::internal::CaptureStderr();
  a->SetBool("shown", true);
  a->SetBool("show", true);  // a trigger
  a->SetTrigger("nope");
  bool unknown = a->GetBool("nope");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(unknown);
  EXPECT_FALSE(a->GetBool("show"));
  // One line for each of the four wrong calls, the read of an unknown name included.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;
  EXPECT_NE(err.find("\"shown\""), std::string::npos);
}

}  // namespace
}  // namespace hh
