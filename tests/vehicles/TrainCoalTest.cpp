#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../session/SessionFixture.hpp"
#include "VehicleLevel.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/TrainController.hpp"

namespace hh::testing {
namespace {

// The train of level 72 in the game scene, with the real coal: the lumps the
// layout lays by the line are cleared away, so that each test brings its own.
class TrainCoalTest : public SessionFixture {
 protected:
  static constexpr int kTrainLevel = 72;
  static constexpr int kCoalLoad = 5;
  static constexpr float kDropHeight = 2.2f;  // over the train's centre, clear of its roof

  void SetUp() override {
    rt.AddModule(std::make_unique<PhysicsWorld>());
    Begin(kTrainLevel);
    Frame();  // the layout's frame
    ParkHelicopterOverTheStart(*helicopter);
    std::vector<GameObject*> coal;
    for (const auto& o : rt.objects())
      if (o && o->IsAlive() && o->name == "Coal") coal.push_back(o.get());
    for (GameObject* lump : coal) Destroy(lump);
    Frame();
    train = TrainController::TrainControllerScript;
    ASSERT_NE(train, nullptr);
  }

  // A lump of coal let go over the locomotive; it lands in well under a second.
  GameObject* DropCoal() {
    Vec2 over = train->transform().position() + Vec2{0.0f, kDropHeight};
    return rt.Instantiate(items->loads[kCoalLoad], over, 0.0f, &items->currentItems->transform());
  }
  bool Running() const {
    for (const Ref<WheelJoint2D>& w : train->wheels)
      if (!w->useMotor()) return false;
    return true;
  }
  int ShownStripes() const {
    int n = 0;
    for (SpriteRenderer* s : train->stripes) n += s->enabled() ? 1 : 0;
    return n;
  }
  bool StripeShown(int n) const { return train->stripes[static_cast<size_t>(n - 1)]->enabled(); }
  float TrainSpeed() const { return train->GetComponent<Rigidbody2D>()->velocity().x; }

  TrainController* train = nullptr;
};

TEST_F(TrainCoalTest, CoalDroppedOnTheTrainAtTwentyGivesSeventyAndIsGone) {
  ASSERT_EQ(train->fuel, 20) << "the train's starting coal";
  train->counter = 0.0f;  // no unit burns before the lump lands
  GameObject* coal = DropCoal();
  Ref<GameObject> lump = coal;
  FramesFor(0.9);
  EXPECT_EQ(train->fuel, 70);
  EXPECT_FALSE(lump) << "burnt 0.2 s after it went in";
}

TEST_F(TrainCoalTest, CoalTopsTheTrainUpToAFullHundred) {
  for (int before : {60, 50, 20}) {
    train->fuel = before;
    train->counter = 0.0f;
    DropCoal();
    FramesFor(0.9);
    EXPECT_EQ(train->fuel, before <= 50 ? before + 50 : 100) << "from " << before;
  }
}

TEST_F(TrainCoalTest, TheGaugeShowsTheTenthTheCoalIsIn) {
  struct Case {
    int fuel;
    int stripe;
  };
  for (Case c : {Case{10, 1}, Case{11, 2}, Case{100, 10}, Case{1, 1}}) {
    train->fuel = c.fuel;
    train->counter = 0.0f;
    FramesFor(0.05);  // a physics step or two, too short to burn a unit
    EXPECT_EQ(ShownStripes(), 1) << "fuel " << c.fuel;
    EXPECT_TRUE(StripeShown(c.stripe)) << "fuel " << c.fuel;
  }
}

// Out of coal mid-level everything that shows the train running goes; coal
// brings it all back.
TEST_F(TrainCoalTest, WithoutCoalTheTrainStopsAndCoalRestartsIt) {
  FramesFor(2.0);
  ASSERT_TRUE(Running());
  EXPECT_TRUE(train->smoke->activeSelf());
  EXPECT_TRUE(speedUpButton->gameObject().activeSelf()) << "the button shows while it runs";
  EXPECT_GT(TrainSpeed(), 0.3f);

  train->fuel = 2;
  FramesFor(3.5);  // a unit lasts 1.5 s in the first gear
  EXPECT_EQ(train->fuel, 0);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(train->smoke->activeSelf());
  EXPECT_EQ(ShownStripes(), 0);
  EXPECT_FALSE(speedUpButton->gameObject().activeSelf());
  FramesFor(2.0);
  EXPECT_LT(TrainSpeed(), 0.1f) << "it rolls to a stop";

  DropCoal();
  FramesFor(1.5);
  EXPECT_GE(train->fuel, 49);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(train->smoke->activeSelf());
  EXPECT_TRUE(StripeShown(5));
  EXPECT_TRUE(speedUpButton->gameObject().activeSelf());
  FramesFor(1.0);
  EXPECT_GT(TrainSpeed(), 0.3f);
}

// The top gear burns a unit in 0.375 s instead of 1.5 s (a step more, each:
// the unit is used once the time is past).
TEST_F(TrainCoalTest, TheHigherGearsBurnFaster) {
  train->fuel = 100;
  train->counter = 0.0f;
  FramesFor(9.2);
  const int firstGear = 100 - train->fuel;
  speedUpButton->onClick.Invoke();
  speedUpButton->onClick.Invoke();
  ASSERT_EQ(train->vehicleGear, 2);
  train->fuel = 100;
  train->counter = 0.0f;
  FramesFor(9.2);
  const int topGear = 100 - train->fuel;
  EXPECT_EQ(firstGear, 6);
  EXPECT_EQ(topGear, 24);
}

// Once the level has ended the train stands, coal or not.
TEST_F(TrainCoalTest, ABlockedTrainStaysStillWhateverItsCoal) {
  FramesFor(1.0);
  session->PreGameOver();
  Frame();
  EXPECT_TRUE(train->block);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(train->smoke->activeSelf());
  DropCoal();
  FramesFor(1.0);
  EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace hh::testing
