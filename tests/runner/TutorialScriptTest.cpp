#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

// The first level from a fresh record, played by the committed tutorial
// scripts as `run.sh --headless --level 0 --script ...` plays them.
class TutorialScriptTest : public hh::testing::GameBinaryTest {
 protected:
  // A folder per test: the two run side by side, and each clears its folder first.
  TutorialScriptTest()
      : GameBinaryTest(std::string("helihaul-tutorial-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  // One run into its own data directory; its report, or null when it failed.
  nlohmann::json Play(const std::string& script) {
    // A small picture keeps the run quick; what it draws does not change how it plays.
    const int code = Run("--headless --size 320x180 --level 0 " + DataDir("data-" + script) + " --script '" +
                             Script(script) + "' --report '" + script + ".json'",
                         "out-" + script + ".txt", "err-" + script + ".txt");
    EXPECT_EQ(code, 0) << Read("err-" + script + ".txt");
    return code == 0 ? nlohmann::json::parse(Read(script + ".json")) : nlohmann::json();
  }

  // The save file as the save tool shows it.
  nlohmann::json Saved(const std::string& script) {
    EXPECT_EQ(Run("save show " + DataDir("data-" + script)), 0) << Read("err.txt");
    return nlohmann::json::parse(Read("out.txt"));
  }
};

TEST_F(TutorialScriptTest, AllTwelveStepsLeadToTheEndPanelAndTheWin) {
  const nlohmann::json r = Play("tutorial.script");
  ASSERT_FALSE(r.is_null());
  EXPECT_EQ(r["outcome"], "win");
  EXPECT_EQ(r["tutorial"]["lastStep"], 12);
  EXPECT_EQ(r["tutorial"]["endPanelOpened"], true);
  EXPECT_EQ(r["tutorial"]["endPanelClosed"], true);
  EXPECT_EQ(Saved("tutorial.script")["tutorial"], true);
}

TEST_F(TutorialScriptTest, DecliningLeavesEveryControlWorking) {
  const nlohmann::json r = Play("tutorial_no.script");
  ASSERT_FALSE(r.is_null());
  EXPECT_EQ(r["outcome"], "win");
  EXPECT_TRUE(r["tutorial"].is_null()) << "never started";
  EXPECT_EQ(Saved("tutorial_no.script")["tutorial"], true) << "asked once, never again by itself";
}

}  // namespace
