#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/GameBinaryTest.hpp"

namespace {

// The levels whose walkthrough is written, as the game finds them.
std::vector<int> LevelsWithWalkthroughs() {
  std::vector<int> levels;
  for (int level = 0; level < 100; ++level) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/data/levels/level%02d.walkthrough.json", HELIHAUL_SOURCE_DIR, level);
    if (std::filesystem::exists(name)) levels.push_back(level);
  }
  return levels;
}

class AutopilotTest : public hh::testing::GameBinaryTest {
 protected:
  AutopilotTest() : GameBinaryTest("helihaul-autopilot") {}

  // The level flown from a fresh record; the exit code.
  int Fly(int level, const std::string& name, const std::string& seed = "1") {
    // A small picture keeps the run quick; what it draws does not change how it plays.
    return Run("--headless --size 320x180 --level " + std::to_string(level) + " --seed " + seed + " --autopilot " +
                   DataDir("data-" + name) + " --report '" + name + ".json'",
               "out-" + name + ".txt", "err-" + name + ".txt");
  }
};

class EveryLevel : public AutopilotTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonWithTheFreeHelicopter) {
  const int level = GetParam();
  ASSERT_EQ(Fly(level, "run"), 0) << Read("err-run.txt");
  const nlohmann::json r = nlohmann::json::parse(Read("run.json"));
  EXPECT_EQ(r["level"], level);
  EXPECT_EQ(r["save"]["currentHelicopter"], 0) << "a fresh record flies helicopter 0";
  ASSERT_EQ(r["outcome"], "win") << Read("err-run.txt");
  std::cout << "level " << level << ": " << r["stars"] << " stars in " << r["seconds"] << " s of game time" << std::endl;
}

// Every level is proved winnable: a level without its plan would drop out of
// the cases above unnoticed.
TEST(EveryLevelHasAWalkthrough, FromTheFirstToTheLast) {
  std::vector<int> expected(100);
  for (int level = 0; level < 100; ++level) expected[static_cast<size_t>(level)] = level;
  EXPECT_EQ(LevelsWithWalkthroughs(), expected);
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryLevel, ::testing::ValuesIn(LevelsWithWalkthroughs()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST_F(AutopilotTest, TheSameSeedFliesTheSameRun) {
  ASSERT_EQ(Fly(0, "a", "5"), 0) << Read("err-a.txt");
  ASSERT_EQ(Fly(0, "b", "5"), 0) << Read("err-b.txt");
  EXPECT_EQ(Read("a.json"), Read("b.json"));
}

TEST_F(AutopilotTest, NeedsALevelAndNoScript) {
  struct Case {
    std::string args;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"--headless --autopilot", "--autopilot flies a level: give --level N"},
      {"--headless --level 0 --autopilot --script '" + Script("level0_win.script") + "'",
       "--autopilot and --script cannot fly together"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args + " " + DataDir()), 2) << c.args;
    EXPECT_EQ(Read("err.txt"), "helihaul: " + c.problem + "\n") << c.args;
  }
}

}  // namespace
