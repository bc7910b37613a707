// Every level built through the engine the way a level start builds it: the
// builder with the level templates, stand-in vehicles and loads, a fixed seed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LevelStage.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "level/BackgroundRewinder.hpp"
#include "level/GrassEdge.hpp"
#include "level/ItemsManager.hpp"
#include "level/LevelFile.hpp"
#include "level/LevelTables.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "startup/save/SerializationData.hpp"
#include "content/VehiclePrefabs.hpp"
#include "vehicles/TrainController.hpp"
#include "vehicles/VehicleController.hpp"
#include "vehicles/VehicleManager.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

// Shared with the stage, so frames run here last as long as the stage's own.
constexpr float kFrame = testing::LevelStage::kFrame;
constexpr float kTolerance = 1e-3f;
// On water levels the flag's root stays at kWaterFlagRest and its first child is shifted instead:
// across by the level file's value, up by this one.
constexpr float kWaterFlagChildY = 3.23f;
constexpr Vec2 kWaterFlagRest{80.0f, -4.73f};
// Down searches between these two heights; ground lower than -20 counts as none.
constexpr float kRayTop = 20.0f;
constexpr float kRayBottom = -20.0f;
constexpr float kRoadProbeStep = 0.5f;
constexpr float kRoadStart = -10.0f;

class LevelBuildTest : public ::testing::Test {
 protected:
  // The stage is built on the runtime first, and the three pointers are shortcuts into it. One
  // frame runs before any level is built.
  LevelBuildTest() : stage(rt), driver(stage.driver), vehicles(stage.vehicles), builder(stage.builder) {
    rt.AddModule(std::make_unique<PhysicsWorld>());
    tables = LevelTables::Load();
    rt.Frame(kFrame);
  }

  // Builds the level but runs no frame, so the loads and the flag are not laid out yet; Start
  // returns with the layout done.
  void BuildOnly(int level) { stage.BuildOnly(level); }
  void Start(int level) { stage.Start(level); }

  // The packages the builder must have made with kSeed: the same draws in the
  // same order, each a (template index, slot x).
  struct Package {
    // The number in the template's name, as in "Package12".
    int index;
    float x;
  };
  // Replays the builder's draws from the same seed, so the order and number of Range calls must
  // match the builder's exactly. It reseeds the shared generator, so call it after the level is
  // built. A draw is cut to a whole number from 0 to 10, where 0 leaves the slot empty.
  std::vector<Package> ExpectedPackages(int level) {
    Random::Seed(testing::LevelStage::kSeed);
    const int t = tables.terrainNumbers[level];
    std::vector<Package> out;
    if (t == LevelTables::kWaterTerrain) {
      // The builder's first draw on water shifts the scenery. The value isn't needed here, but
      // skipping the call would put each later draw one place out.
      Random::Range(-100.0f, 0.0f);
      for (int k = 0; k < 8; ++k)
        if (int r = static_cast<int>(Random::Range(0.0f, 10.9f))) out.push_back({29 + r, -25.0f + 30.0f * k});
      return out;
    }
    // The sum is cut to a whole number before the division. A border of 235 gives 250 and 250 / 15
    // = 16 slots, the last at -20 + 10 * 15 = 130; a sum below 150 gives 10 slots.
    const int d = static_cast<int>(tables.levelMaxBorders[level] + 15.0f);
    const int slots = d >= 150 ? d / 15 : 10;
    for (int k = 0; k < slots; ++k)
      if (int r = static_cast<int>(Random::Range(0.0f, 10.9f))) out.push_back({10 * t - 1 + r, -20.0f + 10.0f * k});
    return out;
  }
  // The level must already be built. On water the row hangs under the fourth child of "Water", on
  // ground directly under the background rewinder.
  Transform& PackageParent(int level) {
    if (tables.terrainNumbers[level] == LevelTables::kWaterTerrain)
      return *builder->currentItems->transform().Find("Water")->GetChild(3);
    return builder->backgroundRewinder->transform();
  }

  // Counts direct children with exactly this name; objects nested deeper are left out.
  int ChildrenNamed(const std::string& name) const {
    int n = 0;
    for (Transform* child : builder->currentItems->transform().children())
      if (child->gameObject().name == name) ++n;
    return n;
  }

  // The first ground or water floor below: the vehicles and the helicopter
  // on its pad stand over the road, and the ray passes through them.
  // The first ground or water below `top` (by default the sky) at x.
  RaycastHit2D Down(float x, float top = kRayTop) const {
    // Each new ray starts this far under the last hit, so the search moves on down through a
    // vehicle instead of stopping at the same point again.
    constexpr float kPastHit = 0.01f;
    Vec2 from{x, top};
    while (true) {
      RaycastHit2D hit = PhysicsWorld::Find()->Raycast(from, {x, kRayBottom});
      // An empty hit is returned as well, when nothing tagged as ground or water lies below, so
      // callers must test the result before they trust its point.
      if (!hit || hit.collider->CompareTag("Ground") || hit.collider->CompareTag("Water")) return hit;
      from = {x, hit.point.y - kPastHit};
    }
  }

  // The stage is constructed from the runtime and the pointers from the stage, so this order of
  // members has to stay.
  Runtime rt;
  testing::LevelStage stage;
  HelicopterActivator* driver;
  VehicleManager* vehicles;
  ItemsManager* builder;
  LevelTables tables;
};

TEST_F(LevelBuildTest, EveryLevelBuildsItsVehicleGoalBordersAndSceneryRow) {
  for (int level = 0; level < LevelTables::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Start(level);
    const LevelFile& file = LevelFile::Get(level);
    const int v = tables.vehicleNumbers[level];
    // Maps the table's vehicle number, 0 to 6, to the manager's type. The two differ from number 3
    // on in places: number 4 is type 2 and number 6 is type 4.
    const int expectedType[] = {1, 1, 1, 3, 2, 5, 4};
    EXPECT_EQ(vehicles->type, expectedType[v]);
    EXPECT_EQ(vehicles->vehicle.get(), builder->currentVehicle.get());
    EXPECT_EQ(vehicles->vehicleSmoke.get(), builder->currentVehicle->GetComponent<VehicleController>()->smoke.get());
    EXPECT_EQ(file.terrain, tables.terrainNumbers[level]);

    if (tables.terrainNumbers[level] == LevelTables::kWaterTerrain) {
      // On water the flag's root keeps one fixed place and its child carries the level's own
      // offset; on ground the root itself moves to the file's position.
      EXPECT_NEAR(builder->flag->transform().position().x, kWaterFlagRest.x, kTolerance);
      EXPECT_NEAR(builder->flag->transform().position().y, kWaterFlagRest.y, kTolerance);
      Vec2 child = builder->flag->transform().GetChild(0)->localPosition();
      EXPECT_NEAR(child.x, file.flagChildX, kTolerance);
      EXPECT_NEAR(child.y, kWaterFlagChildY, kTolerance);
      EXPECT_EQ(ChildrenNamed("Grass"), 0);
      EXPECT_EQ(ChildrenNamed("Water"), 1);
    } else {
      Vec2 at = builder->flag->transform().position();
      EXPECT_NEAR(at.x, file.flag.x, kTolerance);
      EXPECT_NEAR(at.y, file.flag.y, kTolerance);
      EXPECT_EQ(ChildrenNamed("Grass"), 1);
      EXPECT_EQ(ChildrenNamed("Water"), 0);
    }
    // The left border is the same for every level; only the right one comes from the table.
    EXPECT_EQ(driver->heliBorderMin, -15.0f);
    EXPECT_EQ(driver->heliBorderMax, tables.levelMaxBorders[level]);

    // Worked out after Start, because the replay reseeds the generator that the builder draws
    // from.
    std::vector<Package> expected = ExpectedPackages(level);
    const std::vector<Transform*>& made = PackageParent(level).children();
    std::vector<Transform*> packages;
    // The parent may hold other children too, so only names that begin with "Package" are kept, in
    // the order in which they were made.
    for (Transform* t : made)
      if (t->gameObject().name.rfind("Package", 0) == 0) packages.push_back(t);
    // Stops the test on a mismatch, since the loop below indexes both lists together.
    ASSERT_EQ(packages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(packages[i]->gameObject().name, "Package" + std::to_string(expected[i].index));
      EXPECT_NEAR(packages[i]->position().x, expected[i].x, kTolerance);
      EXPECT_NEAR(packages[i]->position().y, 0.0f, kTolerance);
    }
  }
}

// The row's slot count follows the border: 10 up to a row of 150, then one
// per 15 units; water rows always have eight.
TEST_F(LevelBuildTest, GroundRowsHaveTheirSlotCount) {
  struct Case {
    float border;
    int slots;
  };
  // Cases around the switch at a sum of 150: 134.9 + 15 is cut to 149 and takes the fixed 10,
  // while 135 + 15 = 150 gives 150 / 15 = 10, so the count does not jump there. 150 gives 165 / 15
  // = 11.
  for (Case c : {Case{65, 10}, Case{134.9f, 10}, Case{135, 10}, Case{150, 11}, Case{235, 16}}) {
    SCOPED_TRACE(c.border);
    EXPECT_EQ(ItemsManager::GroundSlotCount(c.border), c.slots);
  }
  // Level 44 has a border of 235: its last slot stands at x = 130.
  ASSERT_EQ(tables.levelMaxBorders[44], 235.0f);
  // Looks at the replayed slots alone; no level is built in this test.
  std::vector<Package> packages = ExpectedPackages(44);
  for (Package p : packages) EXPECT_LE(p.x, 130.0f);
}

TEST_F(LevelBuildTest, GroundRoadRunsFromThePadPastTheFlagAndMeetsIt) {
  for (int level = 0; level < LevelTables::kLevelCount; ++level) {
    if (tables.terrainNumbers[level] == LevelTables::kWaterTerrain) continue;
    SCOPED_TRACE("level " + std::to_string(level));
    Start(level);
    const LevelFile& file = LevelFile::Get(level);
    int misses = 0;
    // Probes every half unit from left of the pad to one grass piece past the flag. Misses are
    // counted, so a long gap makes one failure instead of dozens. A pit is no miss as long as
    // ground lies under it within the ray's reach.
    for (float x = kRoadStart; x <= file.flag.x + GrassEdge::kPieceLength; x += kRoadProbeStep) {
      RaycastHit2D hit = Down(x);
      if (!hit || !hit.collider->CompareTag("Ground")) ++misses;
    }
    EXPECT_EQ(misses, 0);
    RaycastHit2D underFlag = Down(file.flag.x);
    ASSERT_TRUE(underFlag);
    EXPECT_NEAR(underFlag.point.y, file.flag.y, 0.01f);
    // The pad at x = 0 has the same height on every ground level.
    EXPECT_NEAR(Down(0.0f).point.y, -3.8f, kTolerance);
  }
}

TEST_F(LevelBuildTest, WaterLevelsHaveAFloorAShoreAndTwoShipsApartWhereTheTableSaysSo) {
  constexpr float kSettleTolerance = 0.02f;  // a frame of physics has passed: the hulls settle on the floor
  Start(55);  // two ships
  ASSERT_TRUE(builder->currentVehicle2);
  GameObject* second = builder->currentVehicle2.get();
  EXPECT_EQ(vehicles->vehicle2.get(), second);
  EXPECT_EQ(vehicles->vehicle2Smoke.get(), second->GetComponent<VehicleController>()->smoke.get());
  EXPECT_NE(second, builder->currentVehicle.get());
  // The ships start 11 units apart. Their heights get the looser tolerance, as each hull has
  // settled by itself.
  Vec2 gap = second->transform().position() - builder->currentVehicle->transform().position();
  EXPECT_NEAR(gap.x, 11.0f, kTolerance);
  EXPECT_NEAR(gap.y, 0.0f, kSettleTolerance) << "both rest on the same floor";
  RaycastHit2D floor = Down(40.0f);
  ASSERT_TRUE(floor);
  EXPECT_TRUE(floor.collider->CompareTag("Water"));
  EXPECT_NEAR(floor.point.y, -3.0f, kTolerance);
  EXPECT_NEAR(Down(0.0f).point.y, -3.8f, kTolerance);
  // The flag's root stands at x = 80, so adding the child's offset probes right under the flag,
  // where there must be ground and not water.
  RaycastHit2D island = Down(80.0f + LevelFile::Get(55).flagChildX);
  ASSERT_TRUE(island);
  EXPECT_TRUE(island.collider->CompareTag("Ground"));

  Start(54);  // one ship
  EXPECT_FALSE(builder->currentVehicle2);
  int ships = 0;
  // Level 55's ships were built under the same parent, so objects that are no longer alive are
  // passed over in the count.
  for (Transform* child : builder->transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().name == builder->vehicles[VehiclePrefabs::kShip].name) ++ships;
  EXPECT_EQ(ships, 1);
}

// The water scenery moves as one by a draw in [-100, 0].
TEST_F(LevelBuildTest, WaterSceneryShiftsAsOne) {
  Start(16);
  Transform* scenery = builder->backgroundRewinder->transform().GetChild(0);
  ASSERT_GT(scenery->childCount(), 1);
  // The shift is the first draw after seeding, the same one that ExpectedPackages throws away.
  Random::Seed(testing::LevelStage::kSeed);
  const float shift = Random::Range(-100.0f, 0.0f);
  // Unshifted places, 55 apart; a shift of -40 would give -20, 35, 90 and 145. The table allows
  // for at most four pieces of scenery.
  const float original[] = {20.0f, 75.0f, 130.0f, 185.0f};
  for (int i = 0; i < scenery->childCount(); ++i) EXPECT_NEAR(scenery->GetChild(i)->localPosition().x, original[i] + shift, kTolerance);
}

TEST_F(LevelBuildTest, TheLayoutRunsOnlyAfterTheStartAndARestartRebuilds) {
  BuildOnly(0);
  GameObject* firstRoot = builder->currentItems.get();
  GameObject* firstVehicle = builder->currentVehicle.get();
  EXPECT_EQ(ChildrenNamed("Load0"), 0);
  EXPECT_NEAR(builder->flag->transform().position().x, 60.0f, kTolerance);  // the template's own place
  // The first frame after the build runs the layout, which adds the crate and moves the flag.
  rt.Frame(kFrame);
  ASSERT_EQ(ChildrenNamed("Load0"), 1);
  Vec2 crate = builder->currentItems->transform().Find("Load0")->position();
  EXPECT_NEAR(crate.x, 11.0f, kTolerance);
  EXPECT_NEAR(crate.y, -2.8f, kTolerance);

  // These references turn false once their objects are destroyed. The raw root pointer is only
  // compared as an address from here on, not dereferenced.
  Ref<GameObject> oldRoot = firstRoot;
  Ref<GameObject> oldVehicle = firstVehicle;
  Start(0);
  EXPECT_FALSE(oldRoot);
  EXPECT_FALSE(oldVehicle);
  EXPECT_NE(builder->currentItems.get(), firstRoot);
  EXPECT_EQ(ChildrenNamed("Load0"), 1);
  EXPECT_NEAR(builder->currentItems->transform().Find("Load0")->position().x, 11.0f, kTolerance);
  // A restart must leave one live root; a second would mean that the earlier level was still in
  // the scene.
  int roots = 0;
  for (Transform* child : builder->transform().children())
    if (child->gameObject().IsAlive() && child->gameObject().name == "Level0") ++roots;
  EXPECT_EQ(roots, 1);
}

// The grass strip lies on the road wherever the road climbs or falls.
TEST_F(LevelBuildTest, GrassFollowsTheRoad) {
  for (int level : {7, 39, 65}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Start(level);
    Transform* grass = builder->currentItems->transform().Find("Grass");
    const Color tint = builder->grassColors[tables.terrainNumbers[level]];
    // Keeps the loop below from passing on a strip that is empty or nearly so.
    ASSERT_GT(grass->childCount(), 50);
    for (Transform* piece : grass->children()) {
      Vec2 at = piece->position();
      // From just above it: a rock shelf over the road has no grass of its own.
      constexpr float kAbovePiece = 0.3f;
      // A ray from the sky would stop at a shelf above the road, so this one starts 0.3 over the
      // piece.
      RaycastHit2D hit = Down(at.x, at.y + kAbovePiece);
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit.point.y, at.y, 0.02f);
      EXPECT_EQ(piece->gameObject().GetComponent<SpriteRenderer>()->color, tint);
    }
  }
}

// Level 0's pit: an empty pit swallows a wheel into its lose area; with the
// large crate set in it, the wheel rolls over as if on the road.
TEST_F(LevelBuildTest, TheCrateFillsLevelZerosPitFlushWithTheRoad) {
  constexpr float kWheelRadius = 0.45f;
  constexpr float kRollSpeed = 3.0f;
  constexpr int kSettleSteps = 60;
  constexpr int kRollSteps = 250;
  // Builds level 0 afresh, drives a wheel from x = 24 towards the pit, and returns the lowest
  // height of its centre, whether its underside came into the lose area, and where it ended.
  auto roll = [&](bool withCrate) {
    Start(0);
    if (withCrate) {
      GameObject* crate = rt.CreateObject("Crate", &builder->currentItems->transform());
      // The 2 by 2 crate starts with its top at -3.6, 0.2 above the road, and spans x from 30.2 to
      // 32.2. The steps below let it drop into place before the wheel comes.
      crate->transform().SetPosition({31.2f, -4.6f});
      crate->AddComponent<Rigidbody2D>()->SetMass(1.0f);
      crate->AddComponent<BoxCollider2D>()->SetSize({2.0f, 2.0f});
      for (int i = 0; i < kSettleSteps; ++i) rt.Frame(kFrame);
    }
    GameObject* wheel = rt.CreateObject("Wheel", &builder->currentItems->transform());
    wheel->tag = "Vehicle";
    wheel->transform().SetPosition({24.0f, -3.8f + kWheelRadius});
    auto* body = wheel->AddComponent<Rigidbody2D>();
    wheel->AddComponent<CircleCollider2D>()->SetRadius(kWheelRadius);
    float lowest = wheel->transform().position().y;
    bool enteredLoseArea = false;
    LoseTrigger* pit = builder->currentItems->GetComponentInChildren<LoseTrigger>();
    auto* pitArea = pit->GetComponent<BoxCollider2D>();
    for (int i = 0; i < kRollSteps; ++i) {
      // Only the sideways speed is forced in each step. The vertical speed is kept, so gravity can
      // still pull the wheel into the pit.
      body->SetVelocity({kRollSpeed, body->velocity().y});
      rt.Frame(kFrame);
      lowest = std::min(lowest, wheel->transform().position().y);
      // Tests the wheel's lowest point, one radius under its centre, since the centre could stay
      // above the area while the rim is already in it.
      if (pitArea->OverlapPoint(wheel->transform().position() - Vec2{0.0f, kWheelRadius})) enteredLoseArea = true;
    }
    return std::make_tuple(lowest, enteredLoseArea, wheel->transform().position().x);
  };
  auto [emptyLowest, emptyCaught, emptyEnd] = roll(false);
  EXPECT_TRUE(emptyCaught);
  // The wheel must be stopped by the pit, short of x = 33, despite being driven on.
  EXPECT_LT(emptyEnd, 33.0f);
  auto [filledLowest, filledCaught, filledEnd] = roll(true);
  EXPECT_FALSE(filledCaught);
  EXPECT_GT(filledEnd, 36.0f);
  // On the road the centre rides at -3.8 + 0.45 = -3.35, so it may dip by no more than 0.1, to
  // -3.45, while crossing the crate.
  EXPECT_GT(filledLowest, -3.8f + kWheelRadius - 0.1f);
}

}  // namespace
}  // namespace hh
