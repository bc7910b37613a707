/*
 * Rebuilds the level under this object each time SetItems runs, using tables copied in the
 * constructor. The level root comes before the rewinder, which is found inside it, and both come
 * before the scenery that hangs on them. PlaceVehicles passes the new vehicles to the vehicle
 * manager, which the layout later hands to jeep triggers. The layout itself is started by name
 * through Invoke and ends in RunLayout, where each adjustment acts on the object placed most
 * recently.
 */
#include "ItemsManager.hpp"

#include <string>

#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "level/BackgroundRewinder.hpp"
#include "level/LevelFile.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "startup/save/SerializationData.hpp"
#include "vehicles/JeepTrigger.hpp"
#include "vehicles/TrainController.hpp"
#include "vehicles/VehicleController.hpp"
#include "vehicles/VehicleManager.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

// Vehicle numbers of the tables and the templates and manager types they stand for.
constexpr int kLastTruck = 2;
constexpr int kJeep = 3;
constexpr int kShip = 4;
constexpr int kTrain = 5;
constexpr int kTruckType = 1;
constexpr int kOneShipType = 2;
constexpr int kJeepType = 3;
constexpr int kTwoShipsType = 4;
constexpr int kTrainType = 5;
constexpr Vec2 kSecondShipOffset{11.0f, 0.0f};

// The scenery row. Slots draw a float in [0, kPackageDraw] and truncate it: 0
// leaves the slot empty, 1..10 picks a package of the terrain's group.
constexpr float kPackageDraw = 10.9f;
constexpr int kPackagesPerTerrain = 10;
constexpr float kWaterShiftMin = -100.0f;
constexpr int kWaterSlotCount = 8;
constexpr float kWaterFirstSlot = -25.0f;
constexpr float kWaterSlotSpacing = 30.0f;
constexpr int kWaterPackageParent = 3;
constexpr int kGroundRowExtra = 15;
constexpr int kGroundSlotWidth = 15;
constexpr int kLongRow = 150;
constexpr int kShortRowSlots = 10;
constexpr float kGroundFirstSlot = -20.0f;
constexpr float kGroundSlotSpacing = 10.0f;

constexpr float kHeliBorderMin = -15.0f;
constexpr float kWaterFlagChildY = 3.23f;

// Tint forms reach these entries of the instance's sprite renderers in hierarchy order.
constexpr size_t kSecondRenderer = 1;
constexpr size_t kThirdRenderer = 2;
constexpr size_t kExplosivePartsSet = 2;

// Truncation makes the odds slightly uneven: 0 to 9 each cover a full unit of the range, while 10
// covers only the last 0.9, about 8 percent of draws.
int PackageDraw() { return static_cast<int>(Random::Range(0.0f, kPackageDraw)); }

}  // namespace

ItemsManager::ItemsManager() {
  LevelTables tables = LevelTables::Load();
  terrainNumbers = tables.terrainNumbers;
  vehicleNumbers = tables.vehicleNumbers;
  levelTime = tables.levelTime;
  baseGold = tables.baseGold;
  levelMaxBorders = tables.levelMaxBorders;
}

const MethodTable* ItemsManager::Methods() const {
  // Built on the first call and then shared. Each entry captures its level by value, and its name
  // has no leading zeros, the same form SetItems builds for Invoke.
  static const MethodTable table = [] {
    MethodTable t("ItemsManager");
    for (int level = 0; level < LevelTables::kLevelCount; ++level)
      t.Method("SetItemsLevel" + std::to_string(level),
               [level](Component& c) { static_cast<ItemsManager&>(c).SetItemsLevel(level); });
    return t;
  }();
  return &table;
}

void ItemsManager::SetItems() {
  // Indexes the tables and itemsPrefabs directly, so it must be from 0 to kLevelCount - 1 and have
  // a level root of its own.
  const int level = SerializationData::currentData->currentLevel;
  // Has to come first: the old objects are found through refs that the steps below overwrite.
  TearDown();
  const int terrain = terrainNumbers[level];
  parallaxScroll->SetBackgrounds(terrain);
  currentItems = Instantiate(itemsPrefabs[level], &transform());
  PlaceVehicles(vehicleNumbers[level]);
  backgroundRewinder = currentItems->GetComponentInChildren<BackgroundRewinder>(true);
  // The rewinder copies this ref in its Start, so it has to be set before that runs.
  if (helicopterActivator->currentHelicopter)
    backgroundRewinder->helicopter = &helicopterActivator->currentHelicopter->gameObject();
  const Prefab& flagTemplate = terrain == LevelTables::kWaterTerrain ? PlaceWater() : PlaceGrass(level, terrain);
  // Parented to the level root because TearDown destroys just the root and the vehicles.
  flag = Instantiate(flagTemplate, &currentItems->transform());
  helicopterActivator->heliBorderMax = levelMaxBorders[level];
  helicopterActivator->heliBorderMin = kHeliBorderMin;
  // Comes last because the layout places objects under currentItems and moves flag, so both must
  // already belong to this level.
  Invoke("SetItemsLevel" + std::to_string(level), 0.0f);
}

void ItemsManager::TearDown() {
  // Each ref is tested because the first call may find nothing to destroy, and a second vehicle is
  // made only for two-ship levels.
  if (currentItems) Destroy(currentItems.get());
  if (currentVehicle) Destroy(currentVehicle.get());
  if (currentVehicle2) Destroy(currentVehicle2.get());
}

// Numbers 0 to 5 index the templates directly; a higher number stands for two ships made from the
// one ship template.
void ItemsManager::PlaceVehicles(int vehicleNumber) {
  if (vehicleNumber <= kTrain) {
    currentVehicle = Instantiate(vehicles[vehicleNumber], &transform());
    if (vehicleNumber == kTrain) currentVehicle->GetComponent<TrainController>()->SetParameters(vehicleManager.get());
  } else {
    currentVehicle = Instantiate(vehicles[kShip], &transform());
    currentVehicle2 = Instantiate(vehicles[kShip], &transform());
    // Both ships start at the template's position, so the second is moved 11 to the right of it.
    currentVehicle2->transform().SetLocalPosition(currentVehicle2->transform().localPosition() + kSecondShipOffset);
    currentVehicle2->transform().SetLocalAngle(0.0f);
    vehicleManager->vehicle2 = currentVehicle2;
    vehicleManager->vehicle2Smoke = currentVehicle2->GetComponent<VehicleController>()->smoke;
  }
  vehicleManager->vehicle = currentVehicle;
  // The result is used untested, so each vehicle template, the train's included, must have a
  // component found as VehicleController.
  vehicleManager->vehicleSmoke = currentVehicle->GetComponent<VehicleController>()->smoke;
  vehicleManager->type = VehicleType(vehicleNumber);
}

// The types do not follow the numbers: 0, 1 and 2 share type 1, ship 4 becomes type 2, and numbers
// above 5 become type 4, in step with the two-ship branch of PlaceVehicles.
int ItemsManager::VehicleType(int vehicleNumber) {
  if (vehicleNumber <= kLastTruck) return kTruckType;
  if (vehicleNumber == kJeep) return kJeepType;
  if (vehicleNumber == kShip) return kOneShipType;
  if (vehicleNumber == kTrain) return kTrainType;
  return kTwoShipsType;
}

const Prefab& ItemsManager::PlaceWater() {
  GameObject* waterObject = Instantiate(water, &currentItems->transform());
  Transform* packageParent = waterObject->transform().GetChild(kWaterPackageParent);
  // One shift is drawn for the whole row so the pieces keep their spacing: with -40, pieces at 0
  // and 30 move to -40 and -10.
  const float shift = Random::Range(kWaterShiftMin, 0.0f);
  Transform* scenery = backgroundRewinder->transform().GetChild(0);
  for (Transform* piece : scenery->children()) {
    Vec2 at = piece->localPosition();
    piece->SetLocalPosition({shift + at.x, at.y});
  }
  // One below the group's first index, because draws that pick a package start at 1.
  const int firstPackage = LevelTables::kWaterTerrain * kPackagesPerTerrain - 1;
  for (int k = 0; k < kWaterSlotCount; ++k) {
    const int r = PackageDraw();
    if (r == 0) continue;
    // The eight slots run from x -25 to 185.
    Instantiate(backgroundPackages[firstPackage + r], {kWaterFirstSlot + kWaterSlotSpacing * k, 0.0f}, 0.0f,
                packageParent);
  }
  return waterFlag;
}

// A border of 200 gives a row of 215 and 14 slots; a border of 120 gives 135, under 150, and so
// the fixed 10. At exactly 150 the division also gives 10, so the count does not jump there.
int ItemsManager::GroundSlotCount(float levelMaxBorder) {
  const int rowLength = static_cast<int>(levelMaxBorder + kGroundRowExtra);
  return rowLength >= kLongRow ? rowLength / kGroundSlotWidth : kShortRowSlots;
}

const Prefab& ItemsManager::PlaceGrass(int level, int terrain) {
  const int slots = GroundSlotCount(levelMaxBorders[level]);
  // Terrain 2 gives 19, so draws 1 to 10 pick packages 20 to 29.
  const int firstPackage = terrain * kPackagesPerTerrain - 1;
  for (int k = 0; k < slots; ++k) {
    const int r = PackageDraw();
    // The skip must come before the lookup: for terrain 0 the base is -1, and a draw of 0 would
    // index before the list.
    if (r == 0) continue;
    Instantiate(backgroundPackages[firstPackage + r], {kGroundFirstSlot + kGroundSlotSpacing * k, 0.0f}, 0.0f,
                &backgroundRewinder->transform());
  }
  // Parented to the level root because GrassEdge looks for ground among its siblings. It also
  // copies the tint in its Start, so the colour must be set before that runs.
  GameObject* strip = Instantiate(grass, &currentItems->transform());
  strip->GetComponent<SpriteRenderer>()->color = grassColors[terrain];
  return grassFlag;
}

void ItemsManager::SetItemsLevel(int level) { RunLayout(LevelFile::Get(level)); }

// Relies on the order LevelFile::Parse enforces: a placement precedes any adjustment, so last and
// placements.back() exist when Adjust is reached. Goal steps leave last unchanged.
void ItemsManager::RunLayout(const LevelFile& file) {
  GameObject* last = nullptr;
  placements.clear();
  for (const LevelFile::Step& step : file.layout) {
    if (step.op == LevelFile::Op::Place) {
      const Prefab& prefab = step.isLoad ? loads[step.index] : constructions[step.index];
      last = Instantiate(prefab, step.at, 0.0f, &currentItems->transform());
      placements.push_back({step.isLoad, step.index, last, {}});
    } else if (step.op == LevelFile::Op::Goal) {
      MoveGoal(file);
    } else {
      Adjust(step, *last);
      placements.back().adjustments.push_back(LevelFile::OpName(step.op));
    }
  }
}

// The LoseTrigger steps use their lookup untested, so a layout may apply them only to templates
// that hold one. The JeepTrigger step does nothing when its component is absent.
void ItemsManager::Adjust(const LevelFile::Step& step, GameObject& placed) {
  switch (step.op) {
    case LevelFile::Op::Tint: Tint(step.form, placed); break;
    case LevelFile::Op::JeepFlag: placed.GetComponentInChildren<LoseTrigger>(true)->isJeep = true; break;
    case LevelFile::Op::Disarm: placed.GetComponentInChildren<LoseTrigger>(true)->activated = true; break;
    case LevelFile::Op::MoveLoseArea:
      placed.GetComponentInChildren<LoseTrigger>(true)->transform().SetLocalPosition(step.at);
      break;
    case LevelFile::Op::Mirror: placed.transform().SetLocalScale({-1.0f, 1.0f}); break;
    case LevelFile::Op::MoveFirstChild: placed.transform().GetChild(0)->SetLocalPosition(step.at); break;
    case LevelFile::Op::ExplosiveParts: {
      std::vector<ExplodeTrigger*> parts = placed.GetComponentsInChildren<ExplodeTrigger>();
      // The placed object needs at least two ExplodeTriggers; further ones keep the type from
      // their template.
      for (size_t i = 0; i < kExplosivePartsSet; ++i) parts[i]->type = step.value;
      break;
    }
    case LevelFile::Op::JeepTrigger:
      if (auto* trigger = placed.GetComponentInChildren<JeepTrigger>(true))
        trigger->InitializeJeepTrigger(vehicleManager.get(), step.at);
      break;
    // RunLayout handles these two itself, so they do not arrive here.
    case LevelFile::Op::Place:
    case LevelFile::Op::Goal: break;
  }
}

void ItemsManager::Tint(LevelFile::TintForm form, GameObject& placed) {
  if (form == LevelFile::TintForm::Own) {
    placed.GetComponent<SpriteRenderer>()->color = blackObstacleColor;
    return;
  }
  std::vector<SpriteRenderer*> renderers = placed.GetComponentsInChildren<SpriteRenderer>();
  if (form == LevelFile::TintForm::All) {
    for (SpriteRenderer* r : renderers) r->color = blackObstacleColor;
    return;
  }
  // Chosen by index, with entry 0 left as it is, so reordering a template's children changes which
  // parts turn dark.
  renderers[kSecondRenderer]->color = blackObstacleColor;
  if (form == LevelFile::TintForm::SecondAndThird) renderers[kThirdRenderer]->color = blackObstacleColor;
}

// On water just the flag's first child moves, at a fixed height, so the file gives only x. The
// flag template was chosen by the terrain table, so table and file must agree on whether the level
// is water.
void ItemsManager::MoveGoal(const LevelFile& file) {
  if (file.waterGoal) flag->transform().GetChild(0)->SetLocalPosition({file.flagChildX, kWaterFlagChildY});
  else flag->transform().SetPosition(file.flag);
}

}  // namespace hh
