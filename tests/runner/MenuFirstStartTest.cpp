#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

// The game binary run as a player's first start: an empty data directory, a
// fixed day, the menu's prompts answered by a script, then the save tool.
class MenuFirstStartTest : public hh::testing::GameBinaryTest {
 protected:
  MenuFirstStartTest() : GameBinaryTest("helihaul-menu-first-start") {}
};

TEST_F(MenuFirstStartTest, LanguageRewardAndConsentReachTheSaveFileAndTheFirstLevelBegins) {
  ASSERT_EQ(Run("--headless --today 200 " + DataDir() + " --script '" + Script("menu_first_start.script") + "'"), 0)
      << Read("err.txt");

  ASSERT_EQ(Run("save show " + DataDir()), 0) << Read("err.txt");
  const nlohmann::json saved = nlohmann::json::parse(Read("out.txt"));
  EXPECT_EQ(saved["language"], 1) << "English";
  EXPECT_EQ(saved["gold"], 500) << "the first day's reward";
  EXPECT_EQ(saved["lastDay2"], 200);
  EXPECT_EQ(saved["statusEEA"], 1) << "not in the European Economic Area";

  const std::string analytics = Read("data/analytics.jsonl");
  bool begun = false;
  std::istringstream lines(analytics);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    begun = begun || (event["event"] == "kel_level_begin" && event["value"] == "0");
  }
  EXPECT_TRUE(begun) << analytics;
}

}  // namespace
