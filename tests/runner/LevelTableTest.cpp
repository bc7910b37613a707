#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/GameBinaryTest.hpp"

namespace {

using nlohmann::json;

json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return json::parse(in);
}

// What every level must hold once its layout has run, level by level:
// template counts, adjustment counts by construction, jeep triggers' speed
// areas in order, and the goal flag.
const json& Table() {
  static const json table = ReadJson(std::string(HELIHAUL_SOURCE_DIR) + "/tests/runner/level_table.json");
  return table;
}

// The levels whose file places something: a level that holds only its goal
// has not been laid out yet.
std::vector<int> LaidOutLevels() {
  std::vector<int> levels;
  for (int level = 0; level < 100; ++level) {
    char name[96];
    std::snprintf(name, sizeof name, "%s/data/levels/level%02d.json", HELIHAUL_SOURCE_DIR, level);
    const json file = ReadJson(name);
    for (const json& step : file["layout"])
      if (step["op"] == "place") {
        levels.push_back(level);
        break;
      }
  }
  return levels;
}

class LevelTableTest : public hh::testing::GameBinaryTest, public ::testing::WithParamInterface<int> {
 protected:
  LevelTableTest() : GameBinaryTest("helihaul-level-table") {}
};

TEST_P(LevelTableTest, TheRunningLevelHoldsWhatItsRowSays) {
  const int level = GetParam();
  ASSERT_EQ(Run("level show " + std::to_string(level)), 0) << Read("err.txt");
  const json shown = json::parse(Read("out.txt"));
  const json& row = Table().at(static_cast<size_t>(level));
  ASSERT_EQ(row["level"], level);

  auto bump = [](json& counts, const std::string& key) {
    counts[key] = (counts.contains(key) ? counts[key].get<int>() : 0) + 1;
  };
  json loads = json::object(), constructions = json::object(), adjustments = json::object();
  for (const json& p : shown["placements"]) {
    const std::string index = std::to_string(p["index"].get<int>());
    json& counts = p["template"] == "load" ? loads : constructions;
    bump(counts, index);
    for (const json& a : p["adjustments"]) {
      if (a == "jeepTrigger") continue;  // compared below, with its speed area
      bump(adjustments[a.get<std::string>()], index);
    }
  }
  EXPECT_EQ(loads, row["loads"]);
  EXPECT_EQ(constructions, row["constructions"]);
  EXPECT_EQ(adjustments, row["adjustments"]);
  json speedAreas = json::array();
  for (const json& t : shown["jeepTriggers"]) speedAreas.push_back(t["speedArea"]);
  EXPECT_EQ(speedAreas, row["jeepTriggers"]);
  if (row["flag"].contains("childX")) {
    EXPECT_TRUE(shown["flag"]["child"].get<bool>());
    EXPECT_EQ(shown["flag"]["at"], json::array({row["flag"]["childX"], 3.23}));
  } else {
    EXPECT_FALSE(shown["flag"]["child"].get<bool>());
    EXPECT_EQ(shown["flag"]["at"], row["flag"]["at"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTableTest, ::testing::ValuesIn(LaidOutLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
