// The chest of the chest gate template: it sinks in water and loses the level
// on the ground, in the game scene with real physics.
#include <gtest/gtest.h>

#include "WorldFixture.hpp"
#include "world/ChestTrigger.hpp"
#include "world/LiftLoadTrigger.hpp"

namespace hh {
namespace {

constexpr int kChestGate = 12;
constexpr int kWaterLevel = 16;
constexpr float kWaterFloorTop = -3.0f;

// The chest is found through its ChestTrigger and the result is used without a null check, so the
// gate passed in must contain one.
GameObject& ChestOf(GameObject& gate) { return gate.GetComponentInChildren<ChestTrigger>()->gameObject(); }

class ChestOnWaterTest : public testing::WorldFixture {
 protected:
  ChestOnWaterTest() : WorldFixture(kWaterLevel) {}
};

TEST_F(ChestOnWaterTest, DroppedInTheWaterItSinksSlowlyAndTheLevelGoesOn) {
  GameObject& gate = Construction(kChestGate, {40.0f, 3.05f});  // as level 19 places it
  GameObject& chest = ChestOf(gate);
  Lift(chest, {30.0f, 0.0f});  // carried off its shelf and let go over open water
  Seconds(3.0f);
  auto* trigger = chest.GetComponent<ChestTrigger>();
  EXPECT_TRUE(trigger->inWater);
  EXPECT_FALSE(chest.GetComponent<BoxCollider2D>()->enabled()) << "it lets go of its solid shape";
  EXPECT_LT(chest.transform().position().y, kWaterFloorTop) << "through the floor of the water";
  // The height after three seconds is the mark for the next one: within one more second the chest
  // must end lower, but by less than 0.6 units. Both bounds are needed, since the first alone
  // would also pass for a free fall and the second for a chest that had stopped.
  const float y = chest.transform().position().y;
  Seconds(1.0f);
  EXPECT_LT(chest.transform().position().y, y);
  EXPECT_GT(chest.transform().position().y, y - 0.6f) << "slowly";
  EXPECT_FALSE(chest.GetComponent<BoxCollider2D>()->enabled()) << "once, however often it meets the water";
  EXPECT_FALSE(session->gameLose);
}

TEST_F(ChestOnWaterTest, OnTheBeamItHoistsTheGateLikeAnyLoad) {
  GameObject& gate = Construction(kChestGate, {40.0f, 3.05f});
  auto* lift = gate.GetComponentInChildren<LiftLoadTrigger>();
  // The drop point is taken from the lift trigger itself, 0.6 above it, so it stays right wherever
  // the gate is placed.
  Lift(ChestOf(gate), lift->transform().position() + Vec2{0.0f, 0.6f});
  Seconds(2.0f);
  EXPECT_TRUE(lift->up);
  EXPECT_FALSE(lift->loseTrigger->enabled());
  EXPECT_FALSE(session->gameLose);
}

class ChestOnGroundTest : public testing::WorldFixture {};

TEST_F(ChestOnGroundTest, SetDownOnTheGroundItLosesTheLevelAndLiesThereAsAWreck) {
  GameObject& gate = Construction(kChestGate, {10.0f, 3.05f});
  GameObject& chest = ChestOf(gate);
  // The second on the shelf comes first so that the loss seen later can be put down to the move
  // onto the road and not to the gate's placement.
  Seconds(1.0f);
  EXPECT_FALSE(session->gameLose) << "it rests on its shelf";
  Lift(chest, {4.0f, kRoadY + 1.0f});
  Seconds(1.0f);
  EXPECT_TRUE(session->gameLose);
  EXPECT_EQ(chest.layer, ChestTrigger::kWreckLayer);
  EXPECT_TRUE(chest.GetComponent<BoxCollider2D>()->enabled());
  // The expected height is that of the chest's origin, 0.45 above the road, so anything from 0.35
  // to 0.55 passes.
  EXPECT_NEAR(chest.transform().position().y, kRoadY + 0.45f, 0.1f) << "it lies on the road";
}

}  // namespace
}  // namespace hh
