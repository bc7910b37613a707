/*
 * Flies the lightning helicopter in a played level and checks what its beam does to the electric
 * targets of two bridge templates, and how it behaves with no target near. A bridge is placed and
 * run for one frame, then its targets and lose area are collected for the checks. The helicopter
 * has to be inside a target's area before the ability button is pressed, and the beam burns until
 * the finger is lifted. The lose area is shared by both targets of a bridge, so it goes inactive
 * after the second is destroyed, not the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "../helicopter/PlayedLevel.hpp"
#include "content/ElectricPrefabs.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ElectricityTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

constexpr const char* kAbilityButton = "SpecialAbilityButton";
constexpr Vec2 kBridgeAt{22.0f, 3.61f};  // as the levels place it: the road lies at -3.8
// Beside a target, inside its area.
constexpr Vec2 kBesideTarget{-0.9f, -0.3f};
constexpr float kLeafDown = 2.0f;  // degrees from level

class ElectricBridgeTest : public testing::PlayedLevel {
 protected:
  struct Bridge {
    std::vector<ElectricityTrigger*> targets;
    GameObject* loseArea;
  };
  Bridge Place(int index) {
    GameObject* o = PlaceConstruction(index, kBridgeAt);
    Frame();
    // The order of the targets matters to the caller, which takes the first as the left leaf's and
    // the second as the right leaf's.
    return {o->GetComponentsInChildren<ElectricityTrigger>(), &o->GetComponentInChildren<LoseTrigger>(true)->gameObject()};
  }
  Vec2 At(const ElectricityTrigger* t) { return t->transform().position(); }
  // The remainder folds full turns away into -180 to 180 degrees, so a leaf at 359 reads as -1 and
  // still counts as level.
  float LeafAngle(const ElectricityTrigger* t) { return std::remainder(t->bridge->rotation(), 360.0f); }
};

// The beam destroys a target only when it is switched on beside it, half a
// second later; one target drops its leaf, the second clears the way.
TEST_F(ElectricBridgeTest, TheBeamKillsEachTargetHalfASecondAfterItStrikesAndBothClearTheWay) {
  for (int index : {8, 9}) {
    SCOPED_TRACE(index);
    Play(HelicopterActivator::kLightningHelicopter);
    Bridge bridge = Place(index);
    ASSERT_EQ(bridge.targets.size(), 2u);

    ElectricityTrigger* first = bridge.targets[0];
    PutHelicopter(At(first) + kBesideTarget);
    // A full second is longer than the half second the beam needs, so a target that died from mere
    // presence would be caught here.
    FramesFor(1.0);
    EXPECT_FALSE(helicopter->noElectricity) << "inside the target's area";
    EXPECT_FALSE(first->destroyed) << "the beam is off";

    PressDown(kAbilityButton);
    // The checks at 0.4 s and at 0.4 + 0.2 = 0.6 s bracket the half-second delay from both sides.
    FramesFor(0.4);
    EXPECT_FALSE(first->destroyed);
    EXPECT_NEAR((helicopter->LightningEnd()->position() - At(first)).Length(), 0.0f, 0.3f) << "the beam strikes it";
    FramesFor(0.2);
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(first->GetComponent<SpriteRenderer>()->color, ElectricityTrigger::kDeadColor);
    EXPECT_TRUE(helicopter->noElectricity);
    EXPECT_TRUE(bridge.loseArea->activeSelf()) << "one target is not enough";
    LiftFinger();

    ElectricityTrigger* second = bridge.targets[1];
    // The x offset is mirrored to +0.9, so the helicopter hangs to the right of the second target,
    // where it hung to the left of the first.
    PutHelicopter(At(second) + Vec2{-kBesideTarget.x, kBesideTarget.y});
    FramesFor(0.3);
    PressDown(kAbilityButton);
    FramesFor(0.6);
    LiftFinger();
    EXPECT_TRUE(second->destroyed);
    EXPECT_FALSE(bridge.loseArea->activeSelf());

    FramesFor(2.0);
    EXPECT_NEAR(LeafAngle(first), 0.0f, kLeafDown) << "the left leaf lies across the gap";
    EXPECT_NEAR(std::fabs(LeafAngle(second)), 0.0f, kLeafDown) << "the right leaf too";
  }
}

// Away from the targets the beam's end jumps every 0.8 s, within its reach.
TEST_F(ElectricBridgeTest, TheFreeBeamJumpsWithinItsReach) {
  Play(HelicopterActivator::kLightningHelicopter);
  PutHelicopter({12.0f, 5.0f});
  PressDown(kAbilityButton);
  // A set keeps equal positions once, so its size counts the different places the end has been and
  // not the frames.
  std::set<std::pair<float, float>> ends;
  for (int i = 0; i < 300; ++i) {
    Frame();
    // The local position is compared because the reach is measured from the helicopter's side, not
    // in world coordinates.
    const Vec2 end = helicopter->LightningEnd()->localPosition();
    ends.insert({end.x, end.y});
    ASSERT_GE(end.x, HelicopterActivator::kLightningReachMin.x);
    ASSERT_LE(end.x, HelicopterActivator::kLightningReachMax.x);
    ASSERT_GE(end.y, HelicopterActivator::kLightningReachMin.y);
    ASSERT_LE(end.y, HelicopterActivator::kLightningReachMax.y);
  }
  // 5 / 0.8 = 6.25, so six full intervals fit into the run.
  EXPECT_GE(ends.size(), 6u) << "five seconds of jumps every 0.8 s";
  LiftFinger();
  EXPECT_FALSE(helicopter->currentHelicopter->lightningObject->activeSelf());
}

}  // namespace
}  // namespace hh
