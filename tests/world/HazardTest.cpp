// The heavy loads, the explosive pair and the jeep trap bridge of the level
// builder's templates, in the game scene with real physics.
#include <gtest/gtest.h>

#include "WorldFixture.hpp"
#include "helicopter/HeavyLoadGround.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/ExplodeTriggerParent.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

constexpr int kHeavyOnStand = 13;
constexpr int kExplosivePair = 16;
constexpr int kJeepTrapBridge = 17;
constexpr int kHeavyInCradle = 19;

class HazardTest : public testing::WorldFixture {};

TEST_F(HazardTest, AHeavyLoadCarriedOffItsStandTakesTheStopperAwayOnce) {
  GameObject& stand = Construction(kHeavyOnStand, {6.0f, 3.45f});
  Seconds(1.0f);
  GameObject* load = stand.transform().Find("HeavyLoad") ? &stand.transform().Find("HeavyLoad")->gameObject() : nullptr;
  ASSERT_NE(load, nullptr);
  EXPECT_NEAR(load->transform().position().y, 3.45f + 1.62f, 0.1f) << "it rests in its cradle";
  auto* place = stand.GetComponentInChildren<HeavyLoadGround>();
  ASSERT_TRUE(place->stopper);
  // Helicopter 10's hook retags what it carries, and lifts it clear.
  load->tag = HeavyLoadGround::kCarriedTag;
  Lift(*load, {6.0f, 9.0f});
  Seconds(0.1f);
  EXPECT_TRUE(place->used);
  EXPECT_FALSE(place->stopper->activeSelf());
}

TEST_F(HazardTest, ATruckThatRunsIntoAHeavyLoadBlowsUp) {
  GameObject& cradle = Construction(kHeavyInCradle, {4.0f, kRoadY + 1.62f});
  // Held by reference: the load may be gone by the time it is looked at again.
  Ref<ExplodeTrigger> load = cradle.GetComponentInChildren<ExplodeTrigger>();
  EXPECT_TRUE(load->gameObject().CompareTag("HeavyLoad")) << "a target for explosives, not for shots";
  Drive();
  Seconds(6.0f);
  EXPECT_TRUE(session->gameLose);
  EXPECT_TRUE(!load || !load->canDestroy) << "the load went off";
}

TEST_F(HazardTest, TheExplosivePairOpensTheWayOnlyWhenBothStacksHaveGone) {
  GameObject& pair = Construction(kExplosivePair, {6.0f, kRoadY});
  GameObject* area = pair.GetComponent<ExplodeTriggerParent>()->loseTrigger.get();
  Shoot("Rocket", {4.6f, kRoadY + 1.2f});
  Seconds(0.5f);
  EXPECT_TRUE(area->activeSelf()) << "one stack still stands";
  Shoot("Rocket", {7.4f, kRoadY + 1.2f});
  Seconds(0.5f);
  EXPECT_FALSE(area->activeSelf());
  Drive();
  Seconds(9.0f);
  EXPECT_GT(TruckX(), 9.0f);
  EXPECT_FALSE(session->gameLose);
}

TEST_F(HazardTest, TheJeepTrapBridgeCarriesTheLevelsVehicleAndWaitsForAttackers) {
  CutPit(6.0f, 4.6f, 3.0f);
  GameObject& bridge = Construction(kJeepTrapBridge, {6.0f, kRoadY});
  auto* trap = bridge.GetComponentInChildren<LoseTrigger>();
  EXPECT_TRUE(trap->isJeep);
  Drive();
  Seconds(9.0f);
  EXPECT_GT(TruckX(), 9.0f) << "over the planks";
  EXPECT_FALSE(session->gameLose);
}

}  // namespace
}  // namespace hh
