/*
 * Follows the vehicle manager through a level: the wait for the helicopter, the drive, the gear
 * changes, the markers and the stop or explosion. Tests put down a floor and a vehicle first, then
 * call StartLevel, and where driving matters TakeOff, which brings the helicopter into the start
 * area. Trucks, jeeps and the train are judged by the motors of their wheel joints, ships by the
 * velocity of their bodies. The manager keeps its gear and its active flag between calls, so
 * several tests start a level twice to see what is reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "VehicleScene.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/JeepTrigger.hpp"
#include "vehicles/TrainController.hpp"

namespace hh::testing {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr Color kPressedColor{0.0f, 0.64f, 0.216f, 1.0f};
constexpr Color kExplodedColor{0.4f, 0.4f, 0.4f, 1.0f};

class VehicleManagerTest : public VehicleScene {
 protected:
  // The motors of the first `count` wheel joints: all at `speed`, all on or all off.
  void ExpectMotors(GameObject* v, int count, float speed, bool running) {
    std::vector<WheelJoint2D*> joints = Joints(v);
    // Vehicles may have more joints than are checked. A fatal failure leaves only this helper, and
    // the calling test goes on.
    ASSERT_GE(static_cast<int>(joints.size()), count);
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(::testing::Message() << "wheel joint " << i);
      // The speed is set apart from the switch, so a motor that is off still has one to compare.
      EXPECT_FLOAT_EQ(joints[static_cast<size_t>(i)]->motor().motorSpeed, speed);
      EXPECT_EQ(joints[static_cast<size_t>(i)]->useMotor(), running);
    }
  }
  void LeaveStartArea() {
    // The physics steps are what let the manager notice that the helicopter has gone.
    helicopter->transform().SetPosition({0.0f, kAreaTop + 5.0f});
    Steps(2);
  }
  Vec2 ShipVelocity() const { return manager->shipRb->velocity(); }
};

TEST_F(VehicleManagerTest, TheHelicopterStartsTheLevelOncePerStart) {
  FlatRoad();
  GameObject* truck = PlaceVehicle(VehiclePrefabs::kTruck0, VehicleManager::kTruck);
  speedUp->gameObject().SetActive(false);  // as the session leaves it at a level start
  StartLevel();
  // Starting a level already sets the first gear's speed but leaves the motors off; the
  // helicopter's arrival switches them on.
  ExpectMotors(truck, 3, -100.0f, false);

  // Something other than the helicopter passing through starts nothing.
  GameObject* load = rt.CreateObject("load");
  load->tag = "Load";
  load->transform().SetPosition({0.0f, 0.0f});
  // Without gravity the load stays inside the area for both steps instead of falling out of it.
  load->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  load->AddComponent<BoxCollider2D>();
  Steps(2);
  EXPECT_FALSE(manager->vehicleActive);
  EXPECT_FALSE(ButtonShown());
  Destroy(load);

  TakeOff();
  EXPECT_TRUE(manager->vehicleActive);
  EXPECT_TRUE(ButtonShown());
  ExpectMotors(truck, 3, -100.0f, true);

  // A gear chosen in flight survives leaving and re-entering the area.
  manager->SpeedUpButton();
  // The click just before put the vehicle in gear 1, so a re-entry that began from scratch would
  // show as -100 below.
  LeaveStartArea();
  TakeOff();
  EXPECT_EQ(manager->vehicleGear, 1);
  ExpectMotors(truck, 3, -250.0f, true);

  // The next start waits for the helicopter again.
  helicopter->transform().SetPosition(kHelicopterParked);
  // The helicopter is parked before the start, so that it is not still in the area when the new
  // level begins to wait.
  StartLevel();
  EXPECT_FALSE(manager->vehicleActive);
  EXPECT_EQ(manager->vehicleGear, 0);
  ExpectMotors(truck, 3, -100.0f, false);
  TakeOff();
  EXPECT_TRUE(manager->vehicleActive);
}

TEST_F(VehicleManagerTest, ReenteringTheAreaDoesNotDriveTheShipTwice) {
  WaterFloor();
  PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kShip);
  StartLevel();
  TakeOff();
  // Gets the ship's speeding-up under way, so that the second entry happens while it is still
  // running.
  Frames(6);
  LeaveStartArea();
  TakeOff();
  // Frames of 1/60 s from here on: a second routine would double each step.
  float before = manager->currentVelocity.x;
  Frames(6);
  // Six frames of 1/60 s add 0.1 to the speed; two routines at once would add 0.2.
  EXPECT_NEAR(manager->currentVelocity.x - before, 6 * kFrame, kTolerance);
}

TEST_F(VehicleManagerTest, ThreeClicksGoRoundTheGears) {
  struct Click {
    float motorSpeed;
    Color face;
    bool secondArrow;
  };
  // The gear goes 1, 2 and back to 0. The face looks pressed in both higher gears, and only the
  // second arrow tells them apart.
  const Click clicks[] = {
      {-250.0f, kPressedColor, false},
      {-400.0f, kPressedColor, true},
      {-100.0f, kBaseColor, false},
  };
  struct Vehicle {
    int index;
    int type;
    int wheels;
  };
  FlatRoad();
  for (Vehicle v : {Vehicle{VehiclePrefabs::kTruck2, VehicleManager::kTruck, 3},
                    Vehicle{VehiclePrefabs::kJeep, VehicleManager::kJeep, 2}}) {
    SCOPED_TRACE(::testing::Message() << "template " << v.index);
    GameObject* vehicle = PlaceVehicle(v.index, v.type);
    StartLevel();
    EXPECT_EQ(Face(), kBaseColor);
    EXPECT_FALSE(SecondArrowShown());
    // Vehicle types count from 1 and the icons from 0.
    EXPECT_EQ(buttonIcon->sprite, manager->vehicleIcons[static_cast<size_t>(v.type - 1)]);
    EXPECT_EQ(markerIcon->sprite, buttonIcon->sprite);
    TakeOff();
    for (const Click& c : clicks) {
      manager->SpeedUpButton();
      ExpectMotors(vehicle, v.wheels, c.motorSpeed, true);
      EXPECT_EQ(Face(), c.face);
      EXPECT_EQ(SecondArrowShown(), c.secondArrow);
    }
    Destroy(vehicle);
    // Parking the helicopter and stepping twice ends its stay in the area, so the next vehicle's
    // TakeOff is a fresh entry.
    helicopter->transform().SetPosition(kHelicopterParked);
    Steps(2);
  }
}

TEST_F(VehicleManagerTest, JeepTriggersAreKnownForOneLevelOnly) {
  FlatRoad();
  PlaceVehicle(VehiclePrefabs::kJeep, VehicleManager::kJeep);
  StartLevel();
  GameObject* construction = rt.CreateObject("JeepTrigger");
  auto* trigger = construction->AddComponent<JeepTrigger>();
  // Made a child of the construction, because the position passed in below is read back as a local
  // one.
  trigger->speedTrigger = rt.CreateObject("SpeedArea", &construction->transform());
  trigger->InitializeJeepTrigger(manager, {6.5f, 1.0f});
  // Fatal, since front() on an empty vector is undefined.
  ASSERT_EQ(manager->jeepTriggers.size(), 1u);
  EXPECT_EQ(manager->jeepTriggers.front(), trigger);
  EXPECT_EQ(trigger->vehicleManager.get(), manager);
  EXPECT_EQ(trigger->speedTrigger->transform().localPosition(), (Vec2{6.5f, 1.0f}));
  TakeOff();
  manager->SpeedUpButton();  // handed on to the trigger

  // The next level's layout registers its own; the old construction is gone.
  Destroy(construction);
  StartLevel();
  EXPECT_TRUE(manager->jeepTriggers.empty());
}

TEST_F(VehicleManagerTest, AShipSpeedsUpByTheFrameTimeThenJumpsWithTheGears) {
  WaterFloor();
  GameObject* ship = PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kShip);
  StartLevel();
  Frames(30);
  EXPECT_NEAR(Speed(ship), 0.0f, kTolerance) << "waits for the helicopter";
  TakeOff();

  // Frames of varying length: each adds its own time, until the first gear's 1.
  const float frames[] = {1.0f / 60, 1.0f / 30, 1.0f / 45, 1.0f / 60};
  // TakeOff may already have run some of the speeding-up, so the count begins from the manager's
  // value and not from 0.
  float expected = manager->currentVelocity.x;
  float last = 0.0f;
  // The body moves at the speed the manager held before the frame, so the comparison comes first
  // and dt is added afterwards. Four frames add about 0.089, which reaches 1 after some 45 frames;
  // 200 only keeps a ship that never gets there from looping on.
  for (int i = 0; last < 1.0f && i < 200; ++i) {
    float dt = frames[i % 4];
    Frames(1, dt);
    EXPECT_NEAR(ShipVelocity().x, expected, kTolerance) << "frame " << i;
    EXPECT_NEAR(ShipVelocity().y, 0.0f, kTolerance);
    last = expected;
    expected += dt;
  }
  // The speed is not cut back to 1 on reaching it, so it may overshoot by less than the longest
  // frame, 1/30.
  EXPECT_LT(ShipVelocity().x, 1.0f + 1.0f / 30);
  const float reached = ShipVelocity().x;
  Frames(60);
  EXPECT_NEAR(ShipVelocity().x, reached, kTolerance) << "keeps its speed";

  // Clicks set the speed at once, without a ramp. The last one returns to exactly 1, not to the
  // slightly higher speed reached before.
  const float gearSpeeds[] = {1.6f, 2.2f, 1.0f};
  for (float s : gearSpeeds) {
    manager->SpeedUpButton();
    Frames(1);
    EXPECT_NEAR(ShipVelocity().x, s, kTolerance);
  }
}

TEST_F(VehicleManagerTest, TwoShipsSailTogetherAndBlowUpTogether) {
  WaterFloor();
  PlaceTwoShips();
  StartLevel();
  TakeOff();
  // The ships are compared before each click, so the rounds cover gears 0, 1 and 2.
  for (int clicks = 0; clicks < 3; ++clicks) {
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      Vec2 a = manager->shipRb->velocity(), b = manager->ship2Rb->velocity();
      ASSERT_NEAR(a.x, b.x, kTolerance);
      ASSERT_NEAR(a.y, b.y, kTolerance);
    }
    manager->SpeedUpButton();
  }
  manager->ExplodeVehicle();
  for (GameObject* ship : {manager->vehicle.get(), manager->vehicle2.get()}) {
    EXPECT_EQ(ship->GetComponent<SpriteRenderer>()->color, kExplodedColor);
    EXPECT_TRUE(ship->GetComponent<VehicleController>()->smoke->activeInHierarchy());
  }
}

TEST_F(VehicleManagerTest, OneShipBlowsUpAlone) {
  WaterFloor();
  PlaceTwoShips();
  // The second ship is still referenced by the manager, so only the type says that it takes no
  // part. An explosion that went by the reference would darken it too.
  manager->type = VehicleManager::kShip;  // a one-ship level after a two-ship one
  StartLevel();
  manager->ExplodeVehicle();
  EXPECT_EQ(manager->vehicle->GetComponent<SpriteRenderer>()->color, kExplodedColor);
  EXPECT_EQ(manager->vehicle2->GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_FALSE(manager->vehicle2Smoke->activeSelf());
}

TEST_F(VehicleManagerTest, MarkersFollowAlongTheBar) {
  FlatRoad();
  GameObject* truck = PlaceVehicle(VehiclePrefabs::kTruck1, VehicleManager::kTruck);
  // Must be set before the start, as it picks the border that the markers are scaled by.
  SerializationData::currentData->currentLevel = 3;
  StartLevel();
  const float maxX = builder->levelMaxBorders[3];
  EXPECT_FLOAT_EQ(manager->roadLength, kRoadLength);
  EXPECT_FLOAT_EQ(manager->maxX, maxX);
  // The bar spans the border plus 8 units. With a border of 92, one unit is a hundredth of the
  // bar, and a helicopter at the border stands at 92 hundredths of it.
  const float perUnit = kRoadLength / (maxX + 8.0f);

  struct Case {
    float heliX;
    float heliMarker;
  };
  // Positions left of 0 hold the helicopter's marker at 0, while the vehicle's marker below does
  // go negative.
  for (Case c : {Case{-6.0f, 0.0f}, Case{0.0f, 0.0f}, Case{20.0f, 20.0f * perUnit}, Case{maxX, maxX * perUnit}}) {
    helicopter->transform().SetPosition({c.heliX, 40.0f});
    Steps(1);
    EXPECT_NEAR(helicopterMarker->anchoredPosition.x, c.heliMarker, 1e-3f) << "helicopter at " << c.heliX;
    EXPECT_FLOAT_EQ(helicopterMarker->anchoredPosition.y, 10.0f);
  }
  // The truck starts left of 0, and its marker with it.
  ASSERT_LT(truck->transform().position().x, 0.0f);
  EXPECT_NEAR(vehicleMarker->anchoredPosition.x, truck->transform().position().x * perUnit, 1e-3f);
  EXPECT_LT(vehicleMarker->anchoredPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(vehicleMarker->anchoredPosition.y, 10.0f);
}

TEST_F(VehicleManagerTest, StoppingHidesTheButtonAndBrakesTheTruck) {
  FlatRoad();
  GameObject* truck = PlaceVehicle(VehiclePrefabs::kTruck0, VehicleManager::kTruck);
  StartLevel();
  TakeOff();
  manager->SpeedUpButton();
  manager->SpeedUpButton();
  Seconds(2.0f);
  // Makes sure there is speed to lose; a truck that never moved would pass the checks for standing
  // still.
  ASSERT_GT(Speed(truck), 1.5f);

  manager->VehicleStop();
  EXPECT_FALSE(ButtonShown());
  // Stopping turns the motors off but leaves the last gear's speed in them.
  ExpectMotors(truck, 3, -400.0f, false);
  for (WheelJoint2D* j : Joints(truck)) {
    // The connected body is the wheel: the drag is put on the wheels, which is what halts the
    // truck once the motors are off.
    EXPECT_FLOAT_EQ(j->connectedBody()->drag(), VehicleManager::kWheelBrakeDrag);
    EXPECT_FLOAT_EQ(j->connectedBody()->angularDrag(), VehicleManager::kWheelBrakeDrag);
  }
  Seconds(1.0f);
  EXPECT_LT(std::fabs(Speed(truck)), 0.01f);
  const float stoppedAt = truck->transform().position().x;
  Seconds(2.0f);
  EXPECT_NEAR(truck->transform().position().x, stoppedAt, 0.01f) << "stays at rest";
}

TEST_F(VehicleManagerTest, StoppedShipsAreLeftToThemselves) {
  WaterFloor();
  GameObject* ship = PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kShip);
  StartLevel();
  TakeOff();
  Frames(90);
  manager->VehicleStop();
  EXPECT_FALSE(ButtonShown());
  // Taken right after the stop, so the later speed has to lie between this and 0: slowed, but not
  // braked as the truck is.
  const float atStop = Speed(ship);
  Seconds(2.0f);
  EXPECT_GT(Speed(ship), 0.0f);
  EXPECT_LT(Speed(ship), atStop) << "no longer driven, it drifts to a halt";
}

TEST_F(VehicleManagerTest, ARestartMidVoyageWaitsForTheHelicopterAgain) {
  WaterFloor();
  GameObject* ship = PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kShip);
  StartLevel();
  TakeOff();
  Frames(30);
  // The builder replaces the ship and the manager starts over, routine still running.
  Destroy(ship);
  // Parked before the new start, or the helicopter would still be in the area when the level
  // begins.
  helicopter->transform().SetPosition(kHelicopterParked);
  ship = PlaceVehicle(VehiclePrefabs::kShip, VehicleManager::kShip);
  StartLevel();
  Frames(60);
  EXPECT_NEAR(Speed(ship), 0.0f, 1e-3f);
  TakeOff();
  const float before = manager->currentVelocity.x;
  // Thirty frames had already added about half a unit, so a speed carried over from the first ship
  // would fail here.
  EXPECT_LT(before, 0.1f) << "from 0";
  Frames(6);
  EXPECT_NEAR(manager->currentVelocity.x - before, 6 * kFrame, kTolerance) << "one routine";
}

TEST_F(VehicleManagerTest, TheTrainKeepsInStepAndIsBlockedAtTheEnd) {
  FlatRoad();
  GameObject* train = rt.Instantiate(templates[VehiclePrefabs::kTrain]);
  TrainController* controller = train->GetComponent<TrainController>();
  controller->fuel = 0;  // no coal: it stands, whatever the manager does
  manager->vehicleGear = 2;  // where the last level left it
  controller->SetParameters(manager);
  EXPECT_EQ(Face(), VehiclePrefabs::kButtonBaseColor);
  // The train is instantiated directly, so the fields a start relies on are filled in by hand.
  manager->type = VehicleManager::kTrain;
  manager->vehicle = train;
  manager->vehicleSmoke = train->GetComponent<VehicleController>()->smoke;
  speedUp->gameObject().SetActive(false);
  StartLevel();
  EXPECT_EQ(TrainController::TrainControllerScript, controller);
  // The manager's gear was 2 before, so the first gear's speed shows that the start reset it.
  ExpectMotors(train, 3, -100.0f, false);
  EXPECT_FLOAT_EQ(controller->pom, -100.0f);

  TakeOff();
  EXPECT_TRUE(manager->vehicleActive);
  EXPECT_FALSE(ButtonShown()) << "the train shows it only while it runs";

  // The speeds change with each click while the motors stay off, and the controller's own gear and
  // pom have to follow the manager's choice.
  const float speeds[] = {-250.0f, -400.0f, -100.0f};
  for (int click = 0; click < 3; ++click) {
    manager->SpeedUpButton();
    EXPECT_EQ(controller->vehicleGear, manager->vehicleGear);
    ExpectMotors(train, 3, speeds[click], false);
    EXPECT_FLOAT_EQ(controller->pom, speeds[click]);
    EXPECT_EQ(SecondArrowShown(), click == 1);
  }
  EXPECT_EQ(Face(), VehiclePrefabs::kButtonBaseColor);

  // Switched on by hand, so that the check below can tell whether stopping the train touches it.
  speedUp->gameObject().SetActive(true);
  manager->VehicleStop();
  EXPECT_TRUE(controller->block);
  EXPECT_TRUE(ButtonShown()) << "the train hides it when it stops";
}

}  // namespace
}  // namespace hh::testing
