#include <gtest/gtest.h>

#include <memory>

#include "../session/SessionFixture.hpp"
#include "VehicleLevel.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/JeepAttackerTrigger.hpp"
#include "vehicles/JeepTrigger.hpp"

namespace hh::testing {
namespace {

// Level 23 in the game scene: the ambush at 16.4, the suspended platform at
// 65 that stops attackers, the goal at 80.
class JeepEscortTest : public SessionFixture {
 protected:
  static constexpr int kJeepLevel = 23;
  static constexpr int kSmallCrate = 1;
  static constexpr Vec2 kOnThePlatform{65.0f, -0.9f};
  static constexpr float kPastThePlatform = 68.0f;
  static constexpr float kStopSpeed = 0.2f;

  void SetUp() override {
    rt.AddModule(std::make_unique<PhysicsWorld>());
    Begin(kJeepLevel);
    Frame();  // the layout's frame
    ASSERT_EQ(vehicles->jeepTriggers.size(), 1u) << "the one the layout placed";
    trigger = vehicles->jeepTriggers.front();
    attacker = trigger->jeep->GetComponent<JeepAttackerTrigger>();
    jeep = vehicles->vehicle.get();
    // Lifted out of the dip in the jeep's way, as the player does first.
    Destroy(rt.FindByName("LargeCrate"));
    Frame();
  }

  GameObject* Drop(int load, Vec2 at) {
    return rt.Instantiate(items->loads[load], at, 0.0f, &items->currentItems->transform());
  }
  float X(GameObject& o) const { return o.transform().position().x; }
  float Speed(GameObject& o) const { return o.GetComponent<Rigidbody2D>()->velocity().x; }
  bool AttackerMotorsOn() const {
    for (WheelJoint2D* w : trigger->jeep->GetComponentsInChildren<WheelJoint2D>())
      if (!w->useMotor()) return false;
    return true;
  }
  float AttackerMotorSpeed() const {
    return trigger->jeep->GetComponentsInChildren<WheelJoint2D>().front()->motor().motorSpeed;
  }
  // Frames until `done`, for at most `seconds`; whether it came.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  JeepTrigger* trigger = nullptr;
  JeepAttackerTrigger* attacker = nullptr;
  GameObject* jeep = nullptr;
};

// The escort as the level plays it: a load on the platform lets the jeep
// through; taken off behind it, the barrier drops and stops the attacker,
// greyed, while the jeep drives on to the goal.
TEST_F(JeepEscortTest, TheAttackerStopsAtTheLoweredBarrierAndTheJeepWins) {
  Ref<GameObject> crate = Drop(kSmallCrate, kOnThePlatform);
  ParkHelicopterOverTheStart(*helicopter);
  FramesFor(0.5);
  ASSERT_TRUE(vehicles->vehicleActive) << "the helicopter in the start area starts the jeep";
  speedUpButton->onClick.Invoke();
  speedUpButton->onClick.Invoke();
  FramesFor(0.5);
  EXPECT_FALSE(AttackerMotorsOn()) << "a gear change before the ambush leaves the attacker waiting";

  ASSERT_TRUE(RunUntil([&] { return trigger->active; }, 15.0f));
  EXPECT_TRUE(AttackerMotorsOn());
  FramesFor(1.0);
  EXPECT_TRUE(trigger->accelerate) << "the speed area stands at the ambush itself";
  EXPECT_FLOAT_EQ(AttackerMotorSpeed(), -400.0f * JeepTrigger::kSpeedUpFactor);

  ASSERT_TRUE(RunUntil([&] { return X(*jeep) > kPastThePlatform; }, 40.0f));
  ASSERT_FALSE(session->gameLose);
  Destroy(crate.get());
  ASSERT_TRUE(RunUntil([&] { return !attacker->isActive; }, 20.0f));
  EXPECT_FALSE(trigger->active);
  EXPECT_EQ(attacker->GetComponent<SpriteRenderer>()->color, JeepAttackerTrigger::kStoppedColor);
  EXPECT_LT(X(attacker->gameObject()), kPastThePlatform);
  FramesFor(1.5);
  EXPECT_LT(Speed(attacker->gameObject()), kStopSpeed) << "stopped, not rolling on";
  EXPECT_FALSE(session->gameLose) << "an attacker at the barrier does not end the level";

  ASSERT_TRUE(RunUntil([&] { return session->gameWin; }, 15.0f));
}

// A load set down on the level's jeep loses the level and blows the jeep up.
TEST_F(JeepEscortTest, ALoadDroppedOnTheJeepLosesTheLevel) {
  const Vec2 over = jeep->transform().position() + Vec2{0.0f, 2.0f};
  Drop(kSmallCrate, over);
  ASSERT_TRUE(RunUntil([&] { return session->gameLose; }, 2.0f));
  EXPECT_TRUE(vehicles->vehicleSmoke->activeSelf());
}

}  // namespace
}  // namespace hh::testing
