/*
 * Pins sample values of the shipped level tables and checks which broken tables the parser
 * refuses. The first test loads the real tables and reads the per-level columns by level number.
 * The second builds table texts in memory, spoils the first level and expects an error that
 * carries the file name and the problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/LevelTables.hpp"

namespace hh {
namespace {

TEST(LevelTablesTest, ShippedTablesHoldTheLevelsAsDesigned) {
  LevelTables t = LevelTables::Load();
  struct Row {
    int level, terrain, vehicle;
    float time;
    int gold;
    float border;
  };
  // The first and last levels, the first water level, the first with two
  // ships, the first train and the first jeep.
  const Row rows[] = {
      {0, 0, 0, 43, 400, 65},     {16, 3, 4, 48, 400, 85},   {23, 4, 3, 38, 500, 85},
      {55, 3, 6, 74, 600, 145},   {63, 6, 5, 65, 600, 115},  {99, 7, 5, 134, 600, 215},
  };
  for (const Row& r : rows) {
    auto n = static_cast<size_t>(r.level);
    EXPECT_EQ(t.terrainNumbers[n], r.terrain) << r.level;
    EXPECT_EQ(t.vehicleNumbers[n], r.vehicle) << r.level;
    EXPECT_FLOAT_EQ(t.levelTime[n], r.time) << r.level;
    EXPECT_EQ(t.baseGold[n], r.gold) << r.level;
    EXPECT_FLOAT_EQ(t.levelMaxBorders[n], r.border) << r.level;
  }
  // Counts over all levels, so a change of water terrain outside the sampled rows is noticed too.
  // Each comparison adds 0 or 1.
  int water = 0;
  for (int terrain : t.terrainNumbers) water += terrain == LevelTables::kWaterTerrain;
  EXPECT_EQ(water, 15);
}

TEST(LevelTablesTest, BrokenTablesAreRefusedNamingTheProblem) {
  auto level = [](const std::string& fields) { return "{" + fields + "}"; };
  const std::string good = R"("terrain": 0, "vehicle": 0, "levelTime": 43, "baseGold": 400, "levelMaxBorders": 65)";
  // Puts the given fields in level 0 and fills up with good levels from 1 on, so the count is
  // right and the refusal can come from level 0 alone.
  auto file = [&](const std::string& first) {
    std::string s = R"({"levels": [)" + level(first);
    for (int i = 1; i < LevelTables::kLevelCount; ++i) s += "," + level(good);
    return s + "]}";
  };
  struct Case {
    std::string text, message;
  };
  // Ships and water must go together, so both mismatches are tried: vehicle 4 on terrain 0 and
  // vehicle 0 on terrain 3. A levelTime of 0 is refused as well, and a missing field is reported
  // by its name.
  const Case cases[] = {
      {"not json", "is not valid JSON"},
      {R"({"levels": []})", "exactly 100 levels"},
      {file(R"("terrain": 9, "vehicle": 0, "levelTime": 43, "baseGold": 400, "levelMaxBorders": 65)"),
       "level 0: \"terrain\""},
      {file(R"("terrain": 0, "vehicle": 4, "levelTime": 43, "baseGold": 400, "levelMaxBorders": 65)"), "ships"},
      {file(R"("terrain": 3, "vehicle": 0, "levelTime": 43, "baseGold": 400, "levelMaxBorders": 65)"), "ships"},
      {file(R"("terrain": 0, "vehicle": 0, "levelTime": 0, "baseGold": 400, "levelMaxBorders": 65)"), "levelTime"},
      {file(R"("terrain": 0, "vehicle": 0, "levelTime": 43, "levelMaxBorders": 65)"), "baseGold"},
  };
  for (const Case& c : cases) {
    try {
      LevelTables::Parse(c.text, "tables.json");
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("tables.json: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // The counter-check: the same helper with a good first level is accepted, so the refusals above
  // come from the changed field and not from the generated text.
  EXPECT_NO_THROW(LevelTables::Parse(file(good), "tables.json"));
}

}  // namespace
}  // namespace hh
