/*
 * Flies helicopters built by HelicopterRig through real physics steps and checks the velocity,
 * tilt and height that come out. The usual path is to place the body, set the stick, run some
 * steps and then read the body, because steering reaches the velocity through a step and not at
 * once. A test that uses one rig for several placements counts on PlaceAt to leave the body at
 * rest. Expected tilts come from the constants of HelicopterActivator, so they follow a change of
 * tuning, while the speeds and climbs in the last test are fixed limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HelicopterRig.hpp"
#include "platform/core/Quaternion.hpp"

namespace hh {
namespace {

using testing::HelicopterRig;

constexpr float kStill = 1e-3f;  // below any velocity one step of steering gives

// The sign of a velocity component after one step: -1, 0 or +1.
int Sign(float v) { return v > kStill ? 1 : (v < -kStill ? -1 : 0); }

TEST(HelicopterFlightTest, BordersAndCeilingDecideWhichWaysTheStickPushes) {
  struct Case {
    const char* what;
    Vec2 at;
    Vec2 stick;
    int vx, vy;
  };
  const float max = HelicopterRig::kBorderMax;
  const float min = HelicopterRig::kBorderMin;
  // The two axes are decided apart: above the ceiling, up and right still gives vx = 1 while vy
  // stays 0. Standing exactly on a side border blocks both horizontal directions, and past it the
  // way back works again, so the equality case falls in neither comparison. The ceiling lies
  // between 7.9, where up still pushes, and 9, where it does not.
  const Case cases[] = {
      {"inside, right", {0, 0}, {1, 0}, 1, 0},
      {"inside, up and left", {0, 0}, {-0.6f, 0.8f}, -1, 1},
      {"on the right border, right", {max, 0}, {1, 0}, 0, 0},
      {"on the right border, left", {max, 0}, {-1, 0}, 0, 0},
      {"past the right border, right", {max + 1, 0}, {1, 0}, 0, 0},
      {"past the right border, left", {max + 1, 0}, {-1, 0}, -1, 0},
      {"on the left border, left", {min, 0}, {-1, 0}, 0, 0},
      {"on the left border, right", {min, 0}, {1, 0}, 0, 0},
      {"past the left border, left", {min - 1, 0}, {-1, 0}, 0, 0},
      {"past the left border, right", {min - 1, 0}, {1, 0}, 1, 0},
      {"just under the ceiling, up", {0, 7.9f}, {0, 1}, 0, 1},
      {"above the ceiling, up", {0, 9}, {0, 1}, 0, 0},
      {"above the ceiling, down", {0, 9}, {0, -1}, 0, -1},
      {"above the ceiling, up and right", {0, 9}, {0.6f, 0.8f}, 1, 0},
      {"past the right border above the ceiling, down and left", {max + 1, 9}, {-0.6f, -0.8f}, -1, -1},
  };
  HelicopterRig rig(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One rig serves all cases, so a velocity left over from the case before would spoil the signs
    // checked below.
    rig.PlaceAt(c.at);
    rig.Stick(c.stick);
    rig.Steps(1);
    EXPECT_EQ(Sign(rig.body().velocity().x), c.vx);
    EXPECT_EQ(Sign(rig.body().velocity().y), c.vy);
  }
}

TEST(HelicopterFlightTest, AShorterPhysicsStepPushesWithAProportionallySmallerForce) {
  HelicopterRig rig(0);
  rig.PlaceAt({0, 0});
  rig.Stick({1, 0});
  rig.Steps(1);
  const float usual = rig.body().velocity().x;

  rig.rt.clock().fixedDeltaTime = HelicopterRig::kStep / 2.0f;
  rig.PlaceAt({0, 0});
  // The frame is as long as the shortened fixed step, so that a single step runs in it. With a
  // usual velocity of 0.4 the result should be near 0.1. The stick is still held right from the
  // first half of the test.
  rig.rt.Frame(HelicopterRig::kStep / 2.0f);
  // Half the force over half the time.
  EXPECT_NEAR(rig.body().velocity().x, usual / 4.0f, usual * 0.02f);
}

TEST(HelicopterFlightTest, SidewaysInputLeansAgainstTheDirectionOfTravel) {
  for (float stick : {1.0f, -1.0f, 0.5f}) {
    SCOPED_TRACE(stick);
    HelicopterRig rig(3);
    rig.PlaceAt({0, 2});
    rig.Stick({stick, 0});
    // The angle has the opposite sign to the stick: full right aims at -kMaxTilt, full left at
    // +kMaxTilt and a stick of 0.5 at half of -kMaxTilt.
    const float target = -HelicopterActivator::kMaxTilt * stick;
    float previous = 0.0f;
    for (int i = 0; i < 150; ++i) {
      rig.Steps(1);
      const float angle = rig.model().transform().angle();
      // Every step a little closer, never past the target.
      EXPECT_LT(std::fabs(target - angle), std::fabs(target - previous) + 1e-4f);
      // The check above lets a small overshoot through: with a target of -10, going from -9 to
      // -10.5 still halves the gap. This one catches it, and the slack of 1e-4 above is for the
      // steps after the target is reached, when the gap can shrink no more.
      EXPECT_LE(std::fabs(angle), std::fabs(target) + 1e-3f);
      previous = angle;
    }
    EXPECT_NEAR(previous, target, 0.05f);
  }
}

TEST(HelicopterFlightTest, ReleasedItEasesToTheRestAttitudeThenFreezesUntilSteeredAgain) {
  HelicopterRig rig(0);
  rig.PlaceAt({0, 2});
  rig.Stick({1, 0});
  rig.Seconds(2.0f);
  // Without a clear lean here there would be nothing to ease back from, and the loop below would
  // prove little.
  ASSERT_LT(rig.model().transform().angle(), -9.0f);

  rig.Stick({});
  float gap = std::fabs(rig.model().transform().angle() - HelicopterActivator::kRestTilt);
  int steps = 0;
  // The limit of 100 steps ends the loop if the attitude never settles; the check of flying after
  // it then fails instead of the test hanging.
  while (rig.driver->flying && steps < 100) {
    rig.Steps(1);
    ++steps;
    const float newGap = std::fabs(rig.model().transform().angle() - HelicopterActivator::kRestTilt);
    // Small steps toward -4 degrees; the step that finds it in the band only freezes it.
    if (rig.driver->flying) EXPECT_NEAR(newGap, gap * (1.0f - HelicopterActivator::kRestFactor), 0.02f);
    gap = newGap;
  }
  EXPECT_FALSE(rig.driver->flying);
  EXPECT_TRUE(rig.body().freezeRotation());
  // This is the z part of the quaternion, the sine of half the angle, and not degrees: -4 degrees
  // gives about -0.035. The band limits are in the same measure.
  const float z = rig.model().transform().rotation().z;
  EXPECT_GE(z, HelicopterActivator::kRestBandLow);
  EXPECT_LE(z, HelicopterActivator::kRestBandHigh);
  EXPECT_GT(rig.body().velocity().x, 0.0f) << "it drifts on; only the attitude settles";

  // A knock while frozen does not turn it; the next steering frees it.
  const float frozenAt = rig.model().transform().angle();
  rig.body().AddTorque(50.0f);
  rig.Steps(5);
  EXPECT_NEAR(rig.model().transform().angle(), frozenAt, 1e-3f);
  rig.Stick({0, 1});
  rig.Steps(1);
  EXPECT_TRUE(rig.driver->flying);
  EXPECT_FALSE(rig.body().freezeRotation());
}

TEST(HelicopterFlightTest, KeysAndGamepadSteerWhileTheJoystickIsUntouched) {
  HelicopterRig rig(0);
  rig.PlaceAt({0, 0});
  rig.input->InjectStick({1, 1});
  rig.Steps(2);  // the keys are read after the frame's physics
  // The injected (1, 1) is 1.414 long and comes out shortened to 1, about 0.707 on each axis.
  EXPECT_NEAR(rig.driver->SteeringInput().Length(), 1.0f, 1e-4f) << "a diagonal as long as the joystick's";
  EXPECT_GT(rig.body().velocity().x, kStill);
  EXPECT_GT(rig.body().velocity().y, kStill);

  rig.Stick({-1, 0});  // the joystick wins while touched
  EXPECT_EQ(rig.driver->SteeringInput(), (Vec2{-1, 0}));
}

TEST(HelicopterFlightTest, RotorPitchFollowsTheSpeed) {
  HelicopterRig rig(0);
  rig.PlaceAt({0, 0});
  rig.body().SetVelocity({3, 4});
  rig.Steps(1);
  const float speed = rig.body().velocity().Length();
  rig.Steps(1);
  // At a speed of 5 the pitch is 5 / 25 + 0.9 = 1.1. The speed is read one step before the pitch,
  // and the tolerance of 0.02 allows for a change of 0.5 units/s in between.
  EXPECT_NEAR(rig.driver->helicopterSound->pitch, speed / 25.0f + 0.9f, 0.02f);
  EXPECT_TRUE(rig.driver->helicopterSound->loop);
}

// The tuning in models.json: brisk, a top speed of 6..9.5 units/s rising with
// the garage's power, at rest again soon after release, and a climb with a
// 2 kg crate on the hook.
TEST(HelicopterFlightTest, EveryModelFliesBrisklyStopsSoonAndClimbsWithACrate) {
  constexpr float kCrateMass = 2.0f;
  // Carries the top speed from one model to the next, so the models must stand in rising order of
  // speed; the first has to beat 0.
  float slowerTop = 0.0f;
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    SCOPED_TRACE(h);
    HelicopterRig rig(h);
    rig.PlaceAt({0, 2});
    rig.Stick({1, 0});
    rig.Seconds(0.5f);
    EXPECT_GT(rig.body().velocity().x, 3.0f) << "half a second to get going";
    rig.Seconds(2.5f);
    const float top = rig.body().velocity().x;
    EXPECT_GE(top, 6.0f);
    EXPECT_LE(top, 9.5f);
    EXPECT_GT(top, slowerTop) << "stronger than the cheaper model";
    slowerTop = top;
    rig.Stick({});
    rig.Seconds(1.5f);
    EXPECT_LT(rig.body().velocity().Length(), 0.1f * top);

    rig.PlaceAt({0, 2});
    rig.Thing("Load", rig.HookArea(), {0.4f, 0.16f}, kCrateMass, 1.0f);
    rig.driver->TakeLoadButton();
    rig.Steps(2);
    // The test stops here if the hook holds nothing, since a climb without the crate would pass
    // for one with it.
    ASSERT_TRUE(rig.driver->loadJoint->isConnected());
    const float startY = rig.model().transform().position().y;
    rig.Seconds(1.0f);
    EXPECT_NEAR(rig.model().transform().position().y, startY, 0.3f) << "the lift carries the crate";
    rig.Stick({0, 1});
    rig.Seconds(1.0f);
    EXPECT_GT(rig.model().transform().position().y, startY + 2.5f);
  }
}

}  // namespace
}  // namespace hh
