// The counterweight gate on the ships' water, with real physics: a barrel in
// the basket long enough opens the gate ahead for good, a barrel snatched out
// at once does not, and the suspended platform, on the same kind of load spot,
// still closes as soon as its load is gone.
#include <gtest/gtest.h>

#include "WorldFixture.hpp"
#include "world/SuspendedTrigger.hpp"

namespace hh {
namespace {

constexpr int kCounterweightGate = 6;
constexpr int kSuspendedPlatform = 11;
constexpr int kBarrel = 2;

class CounterweightGateTest : public testing::WorldFixture {
 protected:
  static constexpr int kTwoShipsLevel = 16;
  // The gate stands 27 ahead of the basket, across the ships' way.
  static constexpr Vec2 kBasketAt{20.0f, 2.68f};
  static constexpr float kGateX = kBasketAt.x + 27.0f;
  static constexpr Vec2 kInTheBasket{kBasketAt.x, 2.2f};
  static constexpr Vec2 kFarAway{0.0f, 9.0f};
  CounterweightGateTest() : WorldFixture(kTwoShipsLevel) {}

  void SetUp() override {
    WorldFixture::SetUp();
    spot = Construction(kCounterweightGate, kBasketAt).GetComponentInChildren<SuspendedTrigger>();
  }
  float RearShipX() const { return vehicles->vehicle->transform().position().x; }

  // A barrel set into the basket and lifted out again after `lying` seconds,
  // before the ships set off; whether the gate stayed open behind it.
  bool OpenAfterABarrelLay(float lying) {
    GameObject& barrel = Load(kBarrel, kInTheBasket);
    Seconds(lying);
    EXPECT_FALSE(spot->loseTrigger->enabled()) << "open while the barrel is in";
    Lift(barrel, kFarAway);
    Seconds(0.5f);
    return !spot->loseTrigger->enabled();
  }

  SuspendedTrigger* spot = nullptr;
};

TEST_F(CounterweightGateTest, ABarrelThatLayInTheBasketLeavesTheGateOpenForBothShips) {
  EXPECT_TRUE(OpenAfterABarrelLay(1.5f));
  Drive();
  Seconds(20.0f);
  EXPECT_FALSE(session->gameLose);
  EXPECT_GT(RearShipX(), kGateX + 6.0f) << "the rear ship is through as well";
}

TEST_F(CounterweightGateTest, ABarrelSnatchedOutAtOnceLetsTheGateDownAgain) {
  EXPECT_FALSE(OpenAfterABarrelLay(0.3f));
  Drive();
  Seconds(20.0f);
  EXPECT_TRUE(session->gameLose);
}

TEST_F(CounterweightGateTest, ThePlatformLowersItsBarrierAgainWhenItsLoadIsTaken) {
  GameObject& platform = Construction(kSuspendedPlatform, {kGateX, 0.14f});
  auto* deck = platform.GetComponentInChildren<SuspendedTrigger>();
  GameObject& barrel = Load(kBarrel, {kGateX, 0.8f});
  Seconds(3.0f);
  EXPECT_FALSE(deck->loseTrigger->enabled());
  Lift(barrel, kFarAway);
  Seconds(0.5f);
  EXPECT_TRUE(deck->loseTrigger->enabled()) << "no latch on a platform: jeep levels need it shut again";
}

}  // namespace
}  // namespace hh
