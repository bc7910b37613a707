/*
 * Drives the real vehicle templates over test roads and measures how they behave in the physics:
 * where they stand, how evenly they roll, and what slopes, pits and crates do to them. Each drive
 * settles the vehicle on its springs, sets it off through the manager without waiting for the
 * helicopter, and clicks up to the wanted gear. Distances and time limits are derived from the
 * speed of wheels rolling without slip, so they follow the wheel size and the manager's gear
 * speeds. Vehicles and crates are removed between cases, because the cases of a test share one
 * road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "VehicleScene.hpp"
#include "content/WorldPrefabs.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/TrainController.hpp"

namespace hh::testing {
namespace {

// The real templates on test roads, driven through the vehicle manager.
class VehicleRideTest : public VehicleScene {
 protected:
  struct Wheeled {
    const char* name;
    int index;
    int type;
  };
  // The trucks must stay the first three entries, as two tests below take them by position.
  static constexpr Wheeled kWheeled[] = {
      {"truck0", VehiclePrefabs::kTruck0, VehicleManager::kTruck},
      {"truck1", VehiclePrefabs::kTruck1, VehicleManager::kTruck},
      {"truck2", VehiclePrefabs::kTruck2, VehicleManager::kTruck},
      {"jeep", VehiclePrefabs::kJeep, VehicleManager::kJeep},
  };
  static constexpr float kSettleTime = 0.5f;

  // Placed, started, settled on its springs and set off in the given gear.
  GameObject* Drive(const Wheeled& w, int gear) {
    // The manager has to be started before it is told to go, and the clicks come last because a
    // start puts the gear back to 0. Gears 0 to 2 are meaningful; a third click would wrap round
    // to 0.
    GameObject* v = PlaceVehicle(w.index, w.type);
    StartLevel();
    Seconds(kSettleTime);
    manager->VehicleGo();
    for (int i = 0; i < gear; ++i) manager->SpeedUpButton();
    return v;
  }
  void Remove(GameObject* o) {
    // The extra frame lets the removal take effect before the next object is put in the same
    // place.
    Destroy(o);
    Frames(1);
  }

  float X(GameObject* v) const { return v->transform().position().x; }
  float Y(GameObject* v) const { return v->transform().position().y; }
  // The shortest turn from upright, so 359 degrees counts as a tilt of 1.
  float Tilt(GameObject* v) const { return std::fabs(Mathf::DeltaAngle(0.0f, v->transform().angle())); }
  // How fast the wheels roll the vehicle along at a motor speed, without slip.
  static float RollingSpeed(GameObject* v, float motorSpeed) {
    // Motor speeds are in degrees per second and negative ones drive to the right. At -100 a wheel
    // of radius 0.5 gives 100 * 0.01745 * 0.5, about 0.87 units per second. The first wheel's
    // radius stands for all of them.
    float radius = v->GetComponentsInChildren<WheelJoint2D>().front()->connectedBody()->GetComponent<CircleCollider2D>()->radius();
    return -motorSpeed * Mathf::kDeg2Rad * radius;
  }
  // The rearmost wheel's centre, in the world.
  static float RearWheelX(GameObject* v) {
    // A start value beyond any road, so the first wheel replaces it.
    float x = 1e9f;
    for (WheelJoint2D* j : v->GetComponentsInChildren<WheelJoint2D>()) x = std::min(x, j->connectedBody()->position().x);
    return x;
  }

  GameObject* Crate(Vec2 centre, Vec2 size, float mass) {
    GameObject* c = rt.CreateObject("crate");
    c->tag = "Load";
    c->transform().SetPosition(centre);
    c->AddComponent<Rigidbody2D>()->SetMass(mass);
    c->AddComponent<BoxCollider2D>()->SetSize(size);
    return c;
  }
};

TEST_F(VehicleRideTest, TemplatesStandWhereTheLevelsExpectThem) {
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE(::testing::Message() << "template " << index);
    // Each template gets a fresh floor of its kind, removed again at the end of the round so that
    // two floors never overlap.
    GameObject* ground = index == VehiclePrefabs::kShip ? WaterFloor() : FlatRoad();
    GameObject* v = rt.Instantiate(templates[static_cast<size_t>(index)]);
    Seconds(1.0f);

    // Every solid part is a "Vehicle" to the world's triggers, the wheels too.
    std::vector<Collider2D*> colliders = v->GetComponentsInChildren<Collider2D>();
    ASSERT_FALSE(colliders.empty());
    // Gathered over all the colliders, wheels included, so the foremost and lowest points belong
    // to the whole vehicle and not only to its body.
    float front = -1e9f, bottom = 1e9f;
    for (Collider2D* c : colliders) {
      EXPECT_EQ(c->gameObject().tag, "Vehicle") << c->gameObject().name;
      front = std::max(front, c->bounds().max.x);
      bottom = std::min(bottom, c->bounds().min.y);
    }
    // Darkened by an explosion: the root's own picture; smoke waits switched off.
    ASSERT_NE(v->GetComponent<SpriteRenderer>(), nullptr);
    Ref<GameObject> smoke = v->GetComponent<VehicleController>()->smoke;
    ASSERT_TRUE(smoke);
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_NE(smoke->GetComponent<ParticleBurst>(), nullptr);

    if (index == VehiclePrefabs::kShip) {
      EXPECT_NEAR(v->transform().position().x, VehiclePrefabs::kShipCentreX, 0.01f);
      EXPECT_NEAR(bottom, VehiclePrefabs::kWaterFloorY, 0.02f) << "rests on the water floor";
      Bounds2D hull = v->GetComponent<PolygonCollider2D>()->bounds();
      EXPECT_NEAR(hull.max.y, -1.85f, 0.02f) << "the deck";
      // The bridge's corner is given relative to the ship, so the ship's position is added to
      // compare it in the world.
      EXPECT_LE(VehiclePrefabs::kShipBridgeMax.x + v->transform().position().x, 9.0f) << "clear deck from x 9";
      EXPECT_GT(hull.max.x, 17.0f);
    } else {
      EXPECT_NEAR(front, VehiclePrefabs::kFrontX, 0.05f) << "front";
      EXPECT_NEAR(bottom, kRoadY, 0.02f) << "wheels on the road";
      EXPECT_LT(Tilt(v), 1.0f);
    }
    Remove(v);
    Remove(ground);
  }
}

TEST_F(VehicleRideTest, TheTrainStandsOnItsRailsUntilItHasCoal) {
  FlatRoad();
  GameObject* train = rt.Instantiate(templates[VehiclePrefabs::kTrain]);
  GameObject* tender = rt.FindByName("Tender");
  ASSERT_NE(tender, nullptr);
  // Measured before any physics runs, so that creeping and a stretching coupling both show up
  // afterwards.
  const float x = X(train), gap = X(train) - X(tender);
  Seconds(3.0f);
  EXPECT_NEAR(X(train), x, 0.01f);
  EXPECT_NEAR(X(train) - X(tender), gap, 0.01f) << "coupled";
  TrainController* controller = train->GetComponent<TrainController>();
  EXPECT_EQ(controller->fuel, VehiclePrefabs::kTrainStartingFuel);
  EXPECT_EQ(controller->stripes.size(), static_cast<size_t>(TrainController::kGaugeStripes));
  EXPECT_TRUE(controller->smoke);
  // The manager's motors act on the driven wheels, so at least that many joints must exist.
  EXPECT_GE(Joints(train).size(), static_cast<size_t>(TrainController::kDrivenWheels));
}

TEST_F(VehicleRideTest, RollsSteadilyAtEveryGear) {
  FlatRoad();
  constexpr float kMeasured = 3.0f;
  for (const Wheeled& w : kWheeled) {
    for (int gear = 0; gear < 3; ++gear) {
      SCOPED_TRACE(::testing::Message() << w.name << " in gear " << gear);
      GameObject* v = Drive(w, gear);
      Seconds(1.5f);  // up to speed
      const float x0 = X(v);
      float low = Y(v), high = Y(v), tilt = 0.0f;
      // Height and tilt are sampled at every step, because a bounce could come and go between the
      // two ends of the stretch.
      for (int i = 0; i < static_cast<int>(kMeasured / kStep); ++i) {
        Steps(1);
        low = std::min(low, Y(v));
        high = std::max(high, Y(v));
        tilt = std::max(tilt, Tilt(v));
      }
      const float expected = RollingSpeed(v, manager->groundVelocities[static_cast<size_t>(gear)]);
      // Five per cent is left for slip and for the rounding of the step count.
      EXPECT_NEAR((X(v) - x0) / kMeasured, expected, 0.05f * expected);
      EXPECT_LT(high - low, 0.02f) << "no bouncing";
      EXPECT_LT(tilt, 2.0f);
      Remove(v);
    }
  }
}

TEST_F(VehicleRideTest, ClimbsAndDescendsGentleSlopes) {
  constexpr float kSlope = 12.0f;  // degrees
  constexpr float kRun = 10.0f;
  // About 2.13 units over a run of 10. The road climbs from x 0 to 10, stays level to 20 and comes
  // down again by 30.
  const float rise = std::tan(kSlope * Mathf::kDeg2Rad) * kRun;
  Road({{-60.0f, kRoadY}, {0.0f, kRoadY}, {kRun, kRoadY + rise}, {2 * kRun, kRoadY + rise}, {3 * kRun, kRoadY},
        {400.0f, kRoadY}});
  // Five units past the foot of the descent.
  constexpr float kFinish = 3 * kRun + 5.0f;
  for (const Wheeled& w : kWheeled) {
    // The slowest gear is the likeliest to stall and the fastest to pitch over.
    for (int gear : {0, 2}) {
      SCOPED_TRACE(::testing::Message() << w.name << " in gear " << gear);
      GameObject* v = Drive(w, gear);
      // The road is a little longer than its run; a stalling climb takes far longer.
      const float path = kFinish - X(v) + 2 * kRun * (1.0f / std::cos(kSlope * Mathf::kDeg2Rad) - 1.0f);
      const float allowed = 1.2f * path / RollingSpeed(v, manager->groundVelocities[static_cast<size_t>(gear)]);
      float tilt = 0.0f, t = 0.0f;
      // The time limit ends the loop for a stalled vehicle, so the test fails instead of hanging.
      while (X(v) < kFinish && t < allowed) {
        Steps(1);
        t += kStep;
        tilt = std::max(tilt, Tilt(v));
      }
      EXPECT_GE(X(v), kFinish) << "stalled after " << t << " s";
      // The slope itself accounts for 12 degrees; 3 more are allowed for the springs at its edges.
      EXPECT_LT(tilt, kSlope + 3.0f) << "pitched over at a change of slope";
      Remove(v);
    }
  }
}

// A pit 2.4 wide and 2 deep, its far edge at x = 7.4.
TEST_F(VehicleRideTest, RollsOverAFilledPitButFallsIntoAnEmptyOne) {
  constexpr float kNear = 5.0f, kWidth = 2.4f, kDepth = 2.0f;
  constexpr float kFar = kNear + kWidth;
  constexpr float kCrateMass = 2.0f;
  // Two points with the same x make an upright wall, one on each side of the pit.
  Road({{-60.0f, kRoadY}, {kNear, kRoadY}, {kNear, kRoadY - kDepth}, {kFar, kRoadY - kDepth}, {kFar, kRoadY},
        {400.0f, kRoadY}});
  struct Case {
    bool filled;
    int gear;
  };
  for (const Wheeled& w : kWheeled) {
    for (Case c : {Case{true, 0}, Case{true, 2}, Case{false, 0}, Case{false, 2}}) {
      SCOPED_TRACE(::testing::Message() << w.name << (c.filled ? " filled" : " empty") << " pit, gear " << c.gear);
      // Centred at x 6.2, a 2 by 2 crate fills the pit's depth with its top level with the road
      // and leaves a gap of 0.2 on each side.
      GameObject* crate = c.filled ? Crate({kNear + kWidth / 2, kRoadY - kDepth / 2}, {2.0f, 2.0f}, kCrateMass) : nullptr;
      GameObject* v = Drive(w, c.gear);
      // Read after the vehicle has settled, so the dip is measured from its normal ride height.
      const float standing = Y(v);
      const float speed = RollingSpeed(v, manager->groundVelocities[static_cast<size_t>(c.gear)]);
      // Half as much time again as the rear wheel needs at rolling speed to get one unit past the
      // far edge. In an empty pit this limit is what ends the loop.
      const float allowed = 1.5f * (kFar + 1.0f - RearWheelX(v)) / speed;
      float lowest = standing;
      for (float t = 0.0f; t < allowed && RearWheelX(v) < kFar + 1.0f; t += kStep) {
        Steps(1);
        lowest = std::min(lowest, Y(v));
      }
      if (c.filled) {
        EXPECT_GT(RearWheelX(v), kFar + 1.0f) << "all wheels across";
        EXPECT_GT(lowest, standing - 0.15f) << "barely dips";
        EXPECT_NEAR(crate->transform().position().y, kRoadY - kDepth / 2, 0.05f) << "the crate stays in the pit";
      } else {
        EXPECT_LT(RearWheelX(v), kFar) << "stuck in the pit";
        // The same 0.15 separates both outcomes: dipping less means the crate carried the vehicle,
        // dipping more means it dropped in.
        EXPECT_LT(lowest, standing - 0.15f) << "nosed into it";
      }
      Remove(v);
      // Empty pits have no crate to remove.
      if (crate) Remove(crate);
    }
  }
}

// The large crate stands on the road in front of the truck on the first
// level: if a truck could shove it along, it would fill the pit by itself.
TEST_F(VehicleRideTest, NoTruckShovesTheLargeCrateAlong) {
  FlatRoad();
  const Prefab largeCrate = WorldPrefabs::Loads()[0];
  constexpr float kCrateX = 4.0f;  // a little ahead of the trucks' fronts
  for (int t = 0; t < 3; ++t) {
    const Wheeled& w = kWheeled[t];
    SCOPED_TRACE(w.name);
    GameObject* crate = rt.Instantiate(largeCrate, {kCrateX, kRoadY + 1.0f});
    // The highest gear gives the hardest shove. The settling time inside Drive also lets the crate
    // come to rest on the road first.
    GameObject* v = Drive(w, 2);
    Seconds(8.0f);
    // A small nudge on contact is allowed, but nothing that would carry the crate along over eight
    // seconds.
    EXPECT_LT(crate->transform().position().x, kCrateX + 0.3f) << "the crate was pushed along";
    EXPECT_LT(X(v), kCrateX) << "the truck stays behind it";
    Remove(v);
    Remove(crate);
  }
}

TEST_F(VehicleRideTest, ACrateRidesOnTheTrucksBed) {
  FlatRoad();
  constexpr float kCrate = 1.0f;
  constexpr float kCrateMass = 1.0f;
  for (int t = 0; t < 3; ++t) {
    const Wheeled& w = kWheeled[t];
    SCOPED_TRACE(w.name);
    GameObject* v = PlaceVehicle(w.index, w.type);
    Bounds2D body = v->GetComponent<PolygonCollider2D>()->bounds();
    // The crate starts 0.05 above the body's highest point, so it drops onto the truck and does
    // not start out overlapping it. Its centre is one crate width in from the rear, which leaves
    // half a width behind it.
    GameObject* crate = Crate({body.min.x + kCrate, body.max.y + kCrate / 2 + 0.05f}, {kCrate, kCrate}, kCrateMass);
    StartLevel();
    Seconds(1.0f);
    // Measured relative to the truck after settling, so the truck's own travel cancels out and
    // only sliding counts.
    const float onBed = crate->transform().position().x - X(v);
    manager->VehicleGo();
    // Up through the gears and back down, twice.
    for (int click = 0; click < 6; ++click) {
      manager->SpeedUpButton();
      Seconds(2.0f);
      EXPECT_LT(Tilt(v), 2.0f);
    }
    EXPECT_NEAR(crate->transform().position().x - X(v), onBed, 0.3f);
    // A crate resting on top has its centre half a unit above that surface, while one that has
    // fallen to the road lies well below this limit.
    EXPECT_GT(crate->transform().position().y, body.max.y - 0.1f) << "still on top";
    Remove(v);
    Remove(crate);
  }
}

}  // namespace
}  // namespace hh::testing
