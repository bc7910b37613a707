#pragma once
#include <array>
#include <string>

namespace hh {

// The per-level tables of the 100 levels (terrain, vehicle, clock, gold, right
// border), read from data/levels/level_tables.json. The level builder copies
// them into its own fields; other code reads them through it.
struct LevelTables {
  static constexpr int kLevelCount = 100;
  static constexpr int kWaterTerrain = 3;
  static constexpr int kTerrainCount = 8;
  static constexpr int kVehicleNumberCount = 7;
  static constexpr int kOneShip = 4;
  static constexpr int kTwoShips = 6;

  std::array<int, kLevelCount> terrainNumbers{};
  std::array<int, kLevelCount> vehicleNumbers{};
  std::array<float, kLevelCount> levelTime{};
  std::array<int, kLevelCount> baseGold{};
  std::array<float, kLevelCount> levelMaxBorders{};

  // Throws std::runtime_error naming the file and the level when the file is
  // missing, malformed, or breaks a rule the game relies on (a ship on every
  // water level and on no other).
  static LevelTables Load(const std::string& relativePath = "levels/level_tables.json");
  static LevelTables Parse(const std::string& text, const std::string& fileName);
};

}  // namespace hh
