#pragma once
// The game scene's level builder with the level templates, stand-in vehicles
// (a controller with its smoke; the train's controller on template 5) and
// marker loads and constructions, for tests that build levels headless.
#include <string>

#include "content/LevelPrefabs.hpp"
#include "content/HelicopterPrefabs.hpp"
#include "content/VehiclePrefabs.hpp"
#include "content/WorldPrefabs.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "level/ItemsManager.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/SortingLayers.hpp"
#include "startup/save/SerializationData.hpp"
#include "vehicles/TrainController.hpp"
#include "vehicles/VehicleController.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh::testing {

class LevelStage {
 public:
  static constexpr uint64_t kSeed = 20261223;
  static constexpr float kFrame = 0.02f;

  explicit LevelStage(Runtime& runtime) : rt(runtime) {
    savedRecord_ = SerializationData::currentData;
    SerializationData::currentData = SerializationData::Create();
    SortingLayers::Set({"Background", "Scenery", "Terrain", "Default", "Foreground", "Effects"});
    // The driver places its model as it is made, so it gets its models first.
    GameObject* driverObject = rt.CreateObject("HelicopterActivator");
    driverObject->SetActive(false);
    driver = driverObject->AddComponent<HelicopterActivator>();
    driver->helicopterObjects = HelicopterPrefabs::Models();
    driver->helicopterColors = HelicopterPrefabs::Palette();
    driverObject->SetActive(true);
    vehicles = rt.CreateObject("VehicleManager")->AddComponent<VehicleManager>();
    parallax = rt.CreateObject("Parallax")->AddComponent<ParallaxScroll>();
    builder = rt.CreateObject("ItemsManager")->AddComponent<ItemsManager>();
    builder->helicopterActivator = driver;
    builder->vehicleManager = vehicles;
    builder->parallaxScroll = parallax;
    LevelPrefabs::Furnish(*builder);
    builder->vehicles = VehiclePrefabs::Vehicles();
    for (int i = 0; i < ItemsManager::kLoadCount; ++i) builder->loads[i] = Marker("Load" + std::to_string(i));
    // The real constructions: the layouts adjust their lose areas and jeep triggers.
    builder->constructions = WorldPrefabs::Constructions();
  }
  ~LevelStage() { SerializationData::currentData = savedRecord_; }

  // SetItems alone, as the session's start sequence calls it.
  void BuildOnly(int level) {
    SerializationData::currentData->currentLevel = level;
    Random::Seed(kSeed);
    builder->SetItems();
  }
  // The start and the frame after it, in which the layout runs.
  void Start(int level) {
    BuildOnly(level);
    rt.Frame(kFrame);
  }

  Runtime& rt;
  HelicopterActivator* driver;
  VehicleManager* vehicles;
  ParallaxScroll* parallax;
  ItemsManager* builder;

 private:
  static constexpr int kTrainTemplate = 5;
  static constexpr int kShipTemplate = 4;
  static constexpr Vec2 kTruckRest{-8.0f, -3.35f};
  static constexpr Vec2 kShipRest{13.0f, -2.4f};

  static Prefab StandInVehicle(int index) {
    return {"Vehicle" + std::to_string(index), [index](GameObject& root) {
              root.transform().SetLocalPosition(index == kShipTemplate ? kShipRest : kTruckRest);
              GameObject* smoke = root.runtime().CreateObject("Smoke", &root.transform());
              smoke->SetActive(false);
              root.AddComponent<VehicleController>()->smoke = smoke;
              if (index == kTrainTemplate) root.AddComponent<TrainController>();
            }};
  }
  static Prefab Marker(const std::string& name) {
    return {name, [](GameObject&) {}};
  }

  SerializationData* savedRecord_;
};

}  // namespace hh::testing
