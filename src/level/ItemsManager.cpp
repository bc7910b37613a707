#include "ItemsManager.hpp"

#include <string>

namespace hh {

// Placeholder bodies until the level builder lands.
ItemsManager::ItemsManager() {
  LevelTables tables = LevelTables::Load();
  terrainNumbers = tables.terrainNumbers;
  vehicleNumbers = tables.vehicleNumbers;
  levelTime = tables.levelTime;
  baseGold = tables.baseGold;
  levelMaxBorders = tables.levelMaxBorders;
}

const MethodTable* ItemsManager::Methods() const {
  static const MethodTable table = [] {
    MethodTable t("ItemsManager");
    for (int level = 0; level < LevelTables::kLevelCount; ++level)
      t.Method("SetItemsLevel" + std::to_string(level),
               [level](Component& c) { static_cast<ItemsManager&>(c).SetItemsLevel(level); });
    return t;
  }();
  return &table;
}

void ItemsManager::SetItems() {}
void ItemsManager::SetItemsLevel(int) {}

}  // namespace hh
