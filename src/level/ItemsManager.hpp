#pragma once
#include <array>
#include <vector>

#include "level/LevelFile.hpp"
#include "level/LevelTables.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Prefab.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class BackgroundRewinder;
class GameObject;
class HelicopterActivator;
class ParallaxScroll;
class VehicleManager;

// The level builder: at every level start it tears down the previous level
// and builds the current one (backgrounds, level root, vehicles, water or
// grass with scenery, goal flag, the helicopter's borders), then schedules the
// level's own layout by name. Its object sits at the world origin, so
// positions under it are world positions.
class ItemsManager : public Component {
 public:
  static constexpr int kLoadCount = 6;
  static constexpr int kConstructionCount = 21;
  static constexpr int kVehicleTemplateCount = 6;
  static constexpr int kBackgroundPackageCount = 80;

  Ref<BackgroundRewinder> backgroundRewinder;
  Ref<HelicopterActivator> helicopterActivator;  // scene
  Ref<VehicleManager> vehicleManager;            // scene
  Prefab grass;                                  // scene
  Prefab grassFlag;                              // scene
  Prefab water;                                  // scene
  Prefab waterFlag;                              // scene
  Ref<GameObject> flag;
  Ref<ParallaxScroll> parallaxScroll;  // scene
  std::vector<Prefab> itemsPrefabs;    // scene: one level root per level
  Ref<GameObject> currentItems;
  std::array<Color, LevelTables::kTerrainCount> grassColors{};  // scene
  std::array<float, LevelTables::kLevelCount> levelTime{};
  std::array<int, LevelTables::kLevelCount> baseGold{};
  std::array<float, LevelTables::kLevelCount> levelMaxBorders{};
  std::array<Prefab, kVehicleTemplateCount> vehicles;  // scene
  Ref<GameObject> currentVehicle;
  Ref<GameObject> currentVehicle2;
  std::array<Prefab, kLoadCount> loads;                  // scene
  std::array<Prefab, kConstructionCount> constructions;  // scene
  std::vector<Prefab> backgroundPackages;                // scene: ten per terrain number
  Color blackObstacleColor;                              // scene

  // What the layout of the running level placed, in placement order, and the
  // adjustments it made to each (by their names in the level files). Kept for
  // the tools; the game itself never reads it.
  struct Placement {
    bool isLoad = false;
    int index = 0;
    Ref<GameObject> instance;
    std::vector<const char*> adjustments;
  };
  std::vector<Placement> placements;

  ItemsManager();

  const MethodTable* Methods() const override;

  void SetItems();
  // The layout of the current level, reached as "SetItemsLevel0" .. "SetItemsLevel99".
  void SetItemsLevel(int level);
  // A layout's operations in order, on the current level root.
  void RunLayout(const LevelFile& file);

  int TerrainNumber(int level) const { return terrainNumbers[static_cast<size_t>(level)]; }
  int VehicleNumber(int level) const { return vehicleNumbers[static_cast<size_t>(level)]; }

  // Package slots of a ground level's scenery row for that right border.
  static int GroundSlotCount(float levelMaxBorder);
  // The vehicle manager's type for a vehicle number of the tables.
  static int VehicleType(int vehicleNumber);

 private:
  void TearDown();
  void PlaceVehicles(int vehicleNumber);
  // Both return the level's flag template.
  const Prefab& PlaceWater();
  const Prefab& PlaceGrass(int level, int terrain);
  void Adjust(const LevelFile::Step& step, GameObject& placed);
  void Tint(LevelFile::TintForm form, GameObject& placed);
  void MoveGoal(const LevelFile& file);

  std::array<int, LevelTables::kLevelCount> terrainNumbers{};
  std::array<int, LevelTables::kLevelCount> vehicleNumbers{};
};

}  // namespace hh
