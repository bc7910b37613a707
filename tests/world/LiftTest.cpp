// The lifts of the level builder's templates, in the game scene with real
// physics: loads set down on them, taken off again, and the truck driving on.
#include <gtest/gtest.h>

#include "WorldFixture.hpp"
#include "world/LiftLoadTrigger.hpp"

namespace hh {
namespace {

constexpr int kLiftGate = 3;
constexpr int kSmallCrate = 1;
constexpr float kTolerance = 0.05f;

class LiftGateTest : public testing::WorldFixture {
 protected:
  // The beam hangs just above the truck's roof line, in front of the road's end at x = 20.
  static constexpr Vec2 kGateAt{4.0f, -2.0f};
  static constexpr Vec2 kOnTheBeam{4.0f, -1.4f};
  static constexpr float kRise = 3.2f;

  void SetUp() override {
    WorldFixture::SetUp();
    gate = &Construction(kLiftGate, kGateAt);
    lift = gate->GetComponentInChildren<LiftLoadTrigger>();
    beam = gate->transform().Find("Gate");
    lose = lift->loseTrigger.get();
  }

  float BeamY() const { return beam->position().y; }

  GameObject* gate = nullptr;
  LiftLoadTrigger* lift = nullptr;
  Transform* beam = nullptr;
  BoxCollider2D* lose = nullptr;
};

TEST_F(LiftGateTest, ALoadOnTheBeamHoistsItAndTheTruckPassesBeneath) {
  GameObject& crate = Load(kSmallCrate, kOnTheBeam);
  Seconds(2.5f);
  EXPECT_TRUE(lift->up);
  EXPECT_NEAR(BeamY(), kGateAt.y + kRise, kTolerance) << "the beam is all the way up";
  EXPECT_NEAR(crate.transform().position().y, kOnTheBeam.y + kRise - 0.1f, 0.15f) << "the crate rode up on it";
  EXPECT_FALSE(lose->enabled());

  Drive();
  Seconds(8.0f);
  EXPECT_GT(TruckX(), kGateAt.x + 3.0f) << "the truck drove on under the beam";
  EXPECT_FALSE(session->gameLose);
}

TEST_F(LiftGateTest, WithoutALoadTheTruckStopsInFrontOfTheBeam) {
  Drive();
  Seconds(8.0f);
  EXPECT_TRUE(session->gameLose);
  EXPECT_LT(TruckX(), kGateAt.x) << "stopped before the beam";
  EXPECT_NEAR(BeamY(), kGateAt.y, kTolerance);
}

TEST_F(LiftGateTest, ALoadTakenOffDuringTheLockBringsTheBeamDownWhenTheLockEnds) {
  GameObject& crate = Load(kSmallCrate, kOnTheBeam);
  Seconds(0.3f);
  ASSERT_TRUE(lift->used) << "the crate landed and the beam started up";
  Lift(crate, {0.0f, 4.0f});
  Seconds(1.5f);
  EXPECT_FALSE(lift->up) << "the departure is remembered";
  EXPECT_TRUE(lift->pom);
  EXPECT_GT(BeamY(), kGateAt.y + kRise - kTolerance) << "all the way up while locked";

  Seconds(0.5f);  // the lock ends two seconds after the rise
  EXPECT_TRUE(lift->used) << "lowering locks it again";
  EXPECT_FALSE(lift->pom);
  EXPECT_TRUE(lose->enabled());
  Seconds(2.0f);
  EXPECT_NEAR(BeamY(), kGateAt.y, kTolerance) << "down by itself";
  EXPECT_FALSE(lift->used);
}

TEST_F(LiftGateTest, TwoLoadsKeepItUpUntilTheLastIsTakenOff) {
  GameObject& first = Load(kSmallCrate, kOnTheBeam + Vec2{-0.6f, 0.0f});
  GameObject& second = Load(kSmallCrate, kOnTheBeam + Vec2{0.6f, 0.0f});
  Seconds(2.5f);
  Lift(first, {0.0f, 4.0f});
  Seconds(2.5f);
  EXPECT_TRUE(lift->up) << "a load is still on the beam";
  EXPECT_GT(BeamY(), kGateAt.y + kRise - kTolerance);
  Lift(second, {-1.5f, 4.0f});
  Seconds(2.5f);
  EXPECT_NEAR(BeamY(), kGateAt.y, kTolerance);
}

}  // namespace
}  // namespace hh
