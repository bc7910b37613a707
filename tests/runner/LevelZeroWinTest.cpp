#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

// The first level played from a fresh record by the committed script, as
// `run.sh --headless --level 0 --script tests/scripts/level0_win.script` plays it.
class LevelZeroWinTest : public hh::testing::GameBinaryTest {
 protected:
  LevelZeroWinTest() : GameBinaryTest("helihaul-level-zero-win") {}

  // One run into its own data directory and report; the exit code.
  int Play(const std::string& name, const std::string& seed, const std::string& extra = "") {
    // A small picture keeps the run quick; what it draws does not change how it plays.
    return Run("--headless --size 320x180 --level 0 --seed " + seed + " " + extra + " " + DataDir("data-" + name) +
                   " --script '" +
                   Script("level0_win.script") + "' --report '" + name + ".json'",
               "out-" + name + ".txt", "err-" + name + ".txt");
  }
};

TEST_F(LevelZeroWinTest, TheScriptWinsWithThreeStarsAndTheRecordHoldsThem) {
  ASSERT_EQ(Play("a", "7"), 0) << Read("err-a.txt");
  const nlohmann::json r = nlohmann::json::parse(Read("a.json"));
  EXPECT_EQ(r["outcome"], "win");
  EXPECT_EQ(r["level"], 0);
  ASSERT_EQ(r["stars"], 3) << "won inside level 0's 43 seconds";
  // Three stars pay the base gold and a bonus for the time left: at least the
  // part of the bonus that comes from the level's time alone (43 x 1.25).
  const int reward = r["reward"];
  EXPECT_GE(reward, 400 + 53);
  EXPECT_LE(reward, 400 + 430 + 53);
  const nlohmann::json& saved = r["save"];
  EXPECT_EQ(saved["gold"], reward) << "a fresh record holds just the reward";
  EXPECT_EQ(saved["levels"][0], 3);
  EXPECT_EQ(saved["levels"][1], 0);

  // Saved as well as reported.
  ASSERT_EQ(Run("save show " + DataDir("data-a")), 0) << Read("err.txt");
  const nlohmann::json file = nlohmann::json::parse(Read("out.txt"));
  EXPECT_EQ(file["gold"], reward);
  EXPECT_EQ(file["levels"][0], 3);

  // The same seed and script play the same game, whether every frame is
  // drawn or (as by default headless) none is.
  ASSERT_EQ(Play("b", "7", "--render-every 1"), 0) << Read("err-b.txt");
  EXPECT_EQ(Read("a.json"), Read("b.json"));
}

}  // namespace
