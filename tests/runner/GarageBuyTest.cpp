#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

// The game binary on a settled player's record with 6000 gold: the script
// buys and recolours "Dextrous" in the garage and starts the first level,
// then the save tool shows what reached the file.
class GarageBuyTest : public hh::testing::GameBinaryTest {
 protected:
  GarageBuyTest() : GameBinaryTest("helihaul-garage-buy") {}
};

TEST_F(GarageBuyTest, BoughtAndRecolouredHelicopterReachesTheSaveFileAndTheLevel) {
  const std::string record = Script("garage_buy.save.json");
  ASSERT_EQ(Run("save import '" + record + "' " + DataDir()), 0) << Read("err.txt");
  const nlohmann::json before = nlohmann::json::parse(Read(record));
  const int oldColour = before["helicopterParts"][1][0];

  // The script's last line expects the level's helicopter model by its name.
  ASSERT_EQ(Run("--headless --today 100 " + DataDir() + " --script '" + Script("garage_buy.script") + "'"), 0)
      << Read("err.txt");

  ASSERT_EQ(Run("save show " + DataDir()), 0) << Read("err.txt");
  const nlohmann::json saved = nlohmann::json::parse(Read("out.txt"));
  EXPECT_EQ(saved["helicoptersUnlocked"][1], true);
  EXPECT_EQ(saved["currentHelicopter"], 1);
  EXPECT_EQ(saved["gold"], 1000);
  EXPECT_EQ(saved["helicopterParts"][1][0], oldColour + 1) << "the next colour of the first part";

  bool bought = false;
  std::istringstream lines(Read("data/analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    bought = bought || (event["event"] == "kel_helicopter_buy" && event["value"] == "1");
  }
  EXPECT_TRUE(bought) << Read("data/analytics.jsonl");
}

}  // namespace
