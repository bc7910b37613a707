// The drawbridge of the level builder's templates over a gap in the road, in
// the game scene with real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.hpp"
#include "world/BridgeTrigger.hpp"

namespace hh {
namespace {

constexpr int kDrawbridge = 5;
constexpr int kSmallCrate = 1;

class DrawbridgeTest : public testing::WorldFixture {
 protected:
  static constexpr float kGapX = 5.0f;
  static constexpr float kGapWidth = 4.7f;
  static constexpr float kGapDepth = 3.0f;
  static constexpr float kFlat = 3.0f;  // degrees: a leaf this close to level lies across the gap

  void SetUp() override {
    WorldFixture::SetUp();
    CutPit(kGapX, kGapWidth, kGapDepth);
    bridge = Construction(kDrawbridge, {kGapX, kRoadY}).GetComponentInChildren<BridgeTrigger>();
  }
  static float Tilt(const Rigidbody2D& leaf) { return std::fabs(std::remainder(leaf.rotation(), 180.0f)); }

  BridgeTrigger* bridge = nullptr;
};

TEST_F(DrawbridgeTest, ALoadLetGoBetweenTheLeavesOpensItAndTheTruckCrosses) {
  EXPECT_GT(Tilt(*bridge->bridgeLeft), 60.0f) << "standing";
  Load(kSmallCrate, {kGapX, kRoadY + 2.5f});
  Seconds(2.0f);
  EXPECT_LT(Tilt(*bridge->bridgeLeft), kFlat);
  EXPECT_LT(Tilt(*bridge->bridgeRight), kFlat);
  EXPECT_FALSE(bridge->loseTrigger->activeSelf());
  Drive();
  Seconds(8.0f);
  EXPECT_GT(TruckX(), kGapX + kGapWidth);
  EXPECT_FALSE(session->gameLose);
  EXPECT_LT(Tilt(*bridge->bridgeLeft), kFlat) << "the leaves bore the truck";
}

TEST_F(DrawbridgeTest, ClosedItStopsTheTruckBeforeTheGap) {
  Drive();
  Seconds(6.0f);
  EXPECT_TRUE(session->gameLose);
  EXPECT_LT(TruckX(), kGapX - kGapWidth / 2.0f);
  EXPECT_GT(Tilt(*bridge->bridgeRight), 60.0f);
}

}  // namespace
}  // namespace hh
