// The lifts of the level builder's templates, in the game scene with real
// physics: loads set down on them, taken off again, and the truck driving on.
#include <gtest/gtest.h>

#include "WorldFixture.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/LiftLoadTrigger.hpp"

namespace hh {
namespace {

// Index into the level builder's construction templates; kSmallCrate below indexes the separate
// list of loads.
constexpr int kLiftGate = 3;
constexpr int kSmallCrate = 1;
constexpr float kTolerance = 0.05f;

// Gives each test a fresh gate with one beam. Loads start 0.6 above the beam's resting position at
// y = -2 and drop onto it; fully raised, the beam stands at -2 + 3.2 = 1.2.
class LiftGateTest : public testing::WorldFixture {
 protected:
  // The beam hangs just above the truck's roof line, in front of the road's end at x = 20.
  static constexpr Vec2 kGateAt{4.0f, -2.0f};
  static constexpr Vec2 kOnTheBeam{4.0f, -1.4f};
  static constexpr float kRise = 3.2f;

  void SetUp() override {
    // The base SetUp has to come first: it clears the level, and the gate is then created under
    // the level's current items. The plain pointers taken below are good only as long as that gate
    // exists.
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
  // The 0.1 allows for the crate settling a little lower than it was set down: it is expected at
  // -1.4 + 3.2 - 0.1 = 1.7, give or take 0.15.
  EXPECT_NEAR(crate.transform().position().y, kOnTheBeam.y + kRise - 0.1f, 0.15f) << "the crate rode up on it";
  EXPECT_FALSE(lose->enabled());

  Drive();
  Seconds(8.0f);
  EXPECT_GT(TruckX(), kGateAt.x + 3.0f) << "the truck drove on under the beam";
  EXPECT_FALSE(session->gameLose);
}

TEST_F(LiftGateTest, ALoadStillOnTheHookCountsWhenLoweredOntoTheBeam) {
  HelicopterController& model = *helicopter->currentHelicopter;
  // WorldFixture::SetUp switched the helicopter off, so it has to be active again, and have had a
  // frame in its new place, before its hook is used.
  model.gameObject().SetActive(true);
  model.transform().SetPosition({-4.0f, 0.0f});
  Frame();
  const auto* hook = helicopter->handlerTrigger.get();
  // The crate goes to the centre of the hook's own box, converted from local to world space, so
  // that it is within the hook's reach when the button is pressed.
  GameObject& crate =
      Load(kSmallCrate, hook->transform().TransformPoint(hook->GetComponent<BoxCollider2D>()->offset()));
  helicopter->TakeLoadButton();
  Frame();
  ASSERT_TRUE(helicopter->loadJoint->enabled());
  // Brought down over the beam with the crate just above it, still held.
  const Vec2 down = kOnTheBeam + Vec2{0.0f, 0.1f} - crate.transform().position();
  // Helicopter and crate move by the same offset, which keeps their positions relative to each
  // other, and so the joint between them, undisturbed.
  model.transform().Translate(down);
  crate.transform().Translate(down);
  Frame();
  Frame();
  EXPECT_TRUE(lift->up);
  EXPECT_TRUE(helicopter->loadJoint->enabled()) << "still on the hook";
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
  // Now 1.8 s in, the lock still holds. The asserts below show the split of state: up already
  // gives the wanted position, pom says that a change is waiting, and the beam itself has not come
  // down.
  Seconds(1.5f);
  EXPECT_FALSE(lift->up) << "the departure is remembered";
  EXPECT_TRUE(lift->pom);
  EXPECT_GT(BeamY(), kGateAt.y + kRise - kTolerance) << "all the way up while locked";

  // This makes 2.3 s since the crate was set down. The rise began somewhere in the first 0.3 s, so
  // its two second lock has run out by now in either case.
  Seconds(0.5f);  // the lock ends two seconds after the rise
  EXPECT_TRUE(lift->used) << "lowering locks it again";
  EXPECT_FALSE(lift->pom);
  EXPECT_TRUE(lose->enabled());
  // The way down has a lock of its own, so used clears only after this second wait.
  Seconds(2.0f);
  EXPECT_NEAR(BeamY(), kGateAt.y, kTolerance) << "down by itself";
  EXPECT_FALSE(lift->used);
}

TEST_F(LiftGateTest, ALoadThatBouncesOffAndBackDuringTheLockLeavesItUp) {
  GameObject& crate = Load(kSmallCrate, kOnTheBeam);
  Seconds(0.5f);
  // The crate's present place is recorded rather than kOnTheBeam, because the beam has already
  // started up with the crate on it.
  const Vec2 on = crate.transform().position();
  Lift(crate, {0.0f, 4.0f});
  Seconds(0.2f);
  Lift(crate, on);
  // 0.5 + 0.2 + 1.6 = 2.3 s in total, so the decision made at the end of the lock is already
  // visible. Since the crate was back by then, nothing is left pending and the beam stays up.
  Seconds(1.6f);  // past the lock's end
  EXPECT_TRUE(lift->up);
  EXPECT_FALSE(lift->pom);
  EXPECT_TRUE(lift->used) << "the raise is repeated, and locks again";
  EXPECT_NEAR(BeamY(), kGateAt.y + kRise, kTolerance);
}

TEST_F(LiftGateTest, TwoLoadsKeepItUpUntilTheLastIsTakenOff) {
  // The crates stand at x = 3.4 and x = 4.6, far enough apart to rest on the beam side by side.
  GameObject& first = Load(kSmallCrate, kOnTheBeam + Vec2{-0.6f, 0.0f});
  GameObject& second = Load(kSmallCrate, kOnTheBeam + Vec2{0.6f, 0.0f});
  Seconds(2.5f);
  Lift(first, {0.0f, 4.0f});
  Seconds(2.5f);
  EXPECT_TRUE(lift->up) << "a load is still on the beam";
  EXPECT_GT(BeamY(), kGateAt.y + kRise - kTolerance);
  // Set down at a different x from the first crate, which was dropped at x = 0, so that the two do
  // not collide.
  Lift(second, {-1.5f, 4.0f});
  Seconds(2.5f);
  EXPECT_NEAR(BeamY(), kGateAt.y, kTolerance);
}

}  // namespace
}  // namespace hh

namespace hh {
namespace {

constexpr int kPitLift = 0;
constexpr int kSpikedPitLift = 15;

// Runs the lifts whose deck rises out of a pit when a load lies in a pan above the road. The pit
// itself is cut by SetUp, before Build adds a lift to it.
class PitLiftTest : public testing::WorldFixture {
 protected:
  static constexpr float kPitX = 4.0f;
  static constexpr float kPitWidth = 3.2f;
  static constexpr float kPitDepth = 2.6f;
  static constexpr float kPanAbove = 5.0f;  // the weigh pan over the road

  void SetUp() override {
    WorldFixture::SetUp();
    // The pit reaches from x = 2.4 to x = 5.6, with its floor at y = -3.8 - 2.6 = -6.4.
    CutPit(kPitX, kPitWidth, kPitDepth);
  }
  // What the position refers to depends on the template: the plain lift is placed by its pan, the
  // spiked one by the middle of the pit at road height.
  void Build(int construction, Vec2 at) {
    lift = Construction(construction, at).GetComponentInChildren<LiftLoadTrigger>();
  }
  float DeckTop() const { return lift->liftUp->transform().position().y; }
  // A crate dropped into the pan, as a helicopter lets one go above it.
  GameObject& IntoThePan() { return Load(kSmallCrate, {kPitX, kRoadY + kPanAbove + 0.8f}); }

  LiftLoadTrigger* lift = nullptr;
};

TEST_F(PitLiftTest, ALoadInThePanBringsTheDeckUpFlushAndTheTruckDrivesOver) {
  Build(kPitLift, {kPitX, kRoadY + kPanAbove});  // placed by its pan
  // At rest the deck's top is 0.44 above the pit floor: -6.4 + 0.44 = -5.96.
  EXPECT_NEAR(DeckTop(), kRoadY - kPitDepth + 0.44f, kTolerance) << "down in the pit";
  IntoThePan();
  Seconds(2.0f);
  EXPECT_NEAR(DeckTop(), kRoadY, kTolerance) << "flush with the road";
  // The truck sets off only after the deck has been found flush, otherwise it could reach the pit
  // while the deck is still rising.
  Drive();
  Seconds(8.0f);
  EXPECT_GT(TruckX(), kPitX + kPitWidth);
  EXPECT_FALSE(session->gameLose);
}

TEST_F(PitLiftTest, WithTheDeckDownTheTruckFallsInAndTheLevelIsLost) {
  Build(kPitLift, {kPitX, kRoadY + kPanAbove});
  Drive();
  Seconds(8.0f);
  EXPECT_TRUE(session->gameLose);
  // The limit is the pit's far edge at x = 5.6: the truck may get into the pit but not across it.
  EXPECT_LT(TruckX(), kPitX + kPitWidth / 2.0f);
}

TEST_F(PitLiftTest, TheSpikesComeUpWithTheFirstMovementAndStayDangerous) {
  Build(kSpikedPitLift, {kPitX, kRoadY});  // placed by the middle of the pit
  BoxCollider2D* spikes = lift->loseTrigger2.get();
  ASSERT_NE(spikes, nullptr);
  EXPECT_FALSE(spikes->enabled());
  GameObject& crate = IntoThePan();
  Seconds(2.2f);
  EXPECT_TRUE(spikes->enabled());
  EXPECT_TRUE(lift->spikes->GetBool(LiftLoadTrigger::kUpParameter));
  // With the pan empty the deck goes down and the animator's parameter is reset, but the spikes'
  // collider must stay enabled from the first movement on.
  Lift(crate, {-4.0f, 0.0f});
  Seconds(2.5f);
  EXPECT_NEAR(DeckTop(), kRoadY - kPitDepth + 0.44f, kTolerance) << "down again";
  EXPECT_FALSE(lift->spikes->GetBool(LiftLoadTrigger::kUpParameter));
  EXPECT_TRUE(spikes->enabled()) << "never disarmed";
  EXPECT_TRUE(lift->loseTrigger->enabled());
}

TEST_F(PitLiftTest, AJeepLevelsTintReachesThePitFloor) {
  Build(kPitLift, {kPitX, kRoadY + kPanAbove});
  // The search starts from the construction's root, the parent of the lift's object. The test pins
  // the order of the renderers: PitFloor has to be at index 1, so a sprite put ahead of it in the
  // template would break this.
  std::vector<SpriteRenderer*> renderers =
      lift->gameObject().transform().parent()->gameObject().GetComponentsInChildren<SpriteRenderer>();
  ASSERT_GT(renderers.size(), 1u);
  EXPECT_EQ(renderers[1]->gameObject().name, "PitFloor");
}

}  // namespace
}  // namespace hh

namespace hh {
namespace {

constexpr int kTwoSpotGate = 4;

// Measures a gate with two load spots in whole levels: at rest the beam is 1.45 above the road,
// and each occupied spot adds 1.3, so two crates bring it to 1.45 + 2.6 = 4.05.
class TwoSpotGateTest : public testing::WorldFixture {
 protected:
  static constexpr Vec2 kGateAt{4.0f, kRoadY};  // placed by the road under it
  static constexpr float kRestTop = 1.45f;
  static constexpr float kLevel = 1.3f;
  static constexpr float kSpotX = 1.5f;

  void SetUp() override {
    WorldFixture::SetUp();
    GameObject& gate = Construction(kTwoSpotGate, kGateAt);
    beam = gate.transform().Find("Gate");
  }
  // How many levels the beam stands above its rest.
  float Level() const { return (beam->position().y - kGateAt.y - kRestTop) / kLevel; }
  // Side is -1 for the left spot at x = 2.5 or 1 for the right one at x = 5.5. The height follows
  // the beam's present position, so a crate can also be added after the beam has risen.
  GameObject& OnSpot(float side) { return Load(kSmallCrate, {kGateAt.x + side * kSpotX, beam->position().y + 0.6f}); }

  Transform* beam = nullptr;
};

TEST_F(TwoSpotGateTest, EachOccupiedSpotRaisesItALevelAndEachDepartureLowersIt) {
  GameObject& left = OnSpot(-1.0f);
  Seconds(2.5f);
  EXPECT_NEAR(Level(), 1.0f, kTolerance);
  GameObject& right = OnSpot(1.0f);
  Seconds(2.5f);
  EXPECT_NEAR(Level(), 2.0f, kTolerance);

  Lift(left, {-3.0f, 0.0f});  // the first spot's load goes; the other stays
  Seconds(2.5f);
  EXPECT_NEAR(Level(), 1.0f, kTolerance) << "from two down to one";
  Lift(right, {-5.0f, 0.0f});
  Seconds(2.5f);
  EXPECT_NEAR(Level(), 0.0f, kTolerance) << "then to the ground";
}

TEST_F(TwoSpotGateTest, TheTruckPassesOnlyUnderTheSecondLevel) {
  OnSpot(-1.0f);
  Drive();
  Seconds(5.0f);
  EXPECT_LT(TruckX(), kGateAt.x) << "one level is not enough";
  // Drive is not called again: the same run has to carry the truck on past x = 8 once the second
  // crate is in place.
  OnSpot(1.0f);
  Seconds(6.0f);
  EXPECT_GT(TruckX(), kGateAt.x + 4.0f);
  EXPECT_FALSE(session->gameLose);
}

}  // namespace
}  // namespace hh

namespace hh {
namespace {

// The gate on the ships' water, as level 56 places it just above the surface.
class LiftGateOnWaterTest : public testing::WorldFixture {
 protected:
  static constexpr int kTwoShipsLevel = 16;
  static constexpr Vec2 kGateAt{30.0f, -1.93f};
  // The chosen level has water, so the fixture keeps its surface and lays no flat road over it.
  LiftGateOnWaterTest() : WorldFixture(kTwoShipsLevel) {}
  float ShipX() const { return vehicles->vehicle->transform().position().x; }
};

TEST_F(LiftGateOnWaterTest, TheShipsStopBeforeItDownAndSailUnderItUp) {
  GameObject& gate = Construction(kLiftGate, kGateAt);
  auto* lift = gate.GetComponentInChildren<LiftLoadTrigger>();
  Drive();
  Seconds(10.0f);
  EXPECT_TRUE(session->gameLose) << "down, it bars the water";
  EXPECT_LT(ShipX(), kGateAt.x);

  Restart();
  GameObject& raised = Construction(kLiftGate, kGateAt);
  // The lift has to be looked up again, since the earlier pointer belongs to the gate from before
  // the restart.
  lift = raised.GetComponentInChildren<LiftLoadTrigger>();
  // The load is placed relative to the lift's trigger, and the two seconds before Drive let the
  // beam rise before the ships set off.
  Load(2, lift->transform().position() + Vec2{0.0f, 0.6f});
  Seconds(2.0f);
  Drive();
  Seconds(12.0f);
  EXPECT_FALSE(session->gameLose);
  EXPECT_GT(ShipX(), kGateAt.x + 4.0f) << "under the raised beam";
}

}  // namespace
}  // namespace hh
