#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

struct Play {
  int level;
  const char* seed;
};

void PrintTo(const Play& p, std::ostream* os) { *os << "level " << p.level << ", seed " << p.seed; }

// The committed scripts of the levels given in full, each played from a fresh
// record as `run.sh --headless --level N --script tests/scripts/levelN_win.script`
// plays it, under two seeds: the scenery they draw must not change the game.
class GivenLevelsWinTest : public hh::testing::GameBinaryTest, public ::testing::WithParamInterface<Play> {
 protected:
  GivenLevelsWinTest() : GameBinaryTest("helihaul-given-level-" + Name(GetParam())) {}

  static std::string Name(const Play& p) { return std::to_string(p.level) + "-seed" + p.seed; }
};

TEST_P(GivenLevelsWinTest, TheScriptWinsTheLevel) {
  const Play p = GetParam();
  const std::string level = std::to_string(p.level);
  // A small picture keeps the run quick; what it draws does not change how it plays.
  ASSERT_EQ(Run("--headless --size 320x180 --level " + level + " --seed " + p.seed + " " + DataDir("data") +
                    " --script '" + Script("level" + level + "_win.script") + "' --report 'r.json'",
                "out.txt", "err.txt"),
            0)
      << Read("err.txt");
  const nlohmann::json r = nlohmann::json::parse(Read("r.json"));
  EXPECT_EQ(r["outcome"], "win");
  EXPECT_EQ(r["level"], p.level);
  EXPECT_GE(r["stars"].get<int>(), 1);
  EXPECT_EQ(r["save"]["levels"][p.level], r["stars"]);
}

INSTANTIATE_TEST_SUITE_P(Levels, GivenLevelsWinTest,
                         ::testing::Values(Play{23, "1"}, Play{23, "90210"}, Play{45, "1"}, Play{45, "90210"}, Play{56, "1"},
                                           Play{56, "90210"}, Play{72, "1"},
                                           Play{72, "90210"}),
                         [](const ::testing::TestParamInfo<Play>& i) {
                           return "level" + std::to_string(i.param.level) + "_seed" + i.param.seed;
                         });

}  // namespace
