#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The first level played from a fresh record by the committed script, as
// `run.sh --headless --level 0 --script tests/scripts/level0_win.script` plays it.
class LevelZeroWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / "helihaul-level-zero-win";
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // One run into its own data directory; the exit code, with stderr in err-NAME.txt.
  int Play(const std::string& name, const std::string& seed) {
    const std::string script = std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/level0_win.script";
    // A small picture keeps the run quick; what it draws does not change how it plays.
    const std::string command = "cd '" + dir.string() + "' && '" + HELIHAUL_BINARY +
                                "' --headless --size 320x180 --level 0 --seed " + seed + " --data-dir 'data-" +
                                name + "' --script '" + script + "' --report '" + name + ".json' 2>'err-" + name +
                                ".txt'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
};

TEST_F(LevelZeroWinTest, TheScriptWinsWithThreeStarsAndTheRecordHoldsThem) {
  ASSERT_EQ(Play("a", "7"), 0) << Read(dir / "err-a.txt");
  const nlohmann::json r = nlohmann::json::parse(Read(dir / "a.json"));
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
  const std::string shown = "cd '" + dir.string() + "' && '" + HELIHAUL_BINARY +
                            "' save show --data-dir data-a >shown.json 2>err-show.txt";
  ASSERT_EQ(std::system(shown.c_str()), 0) << Read(dir / "err-show.txt");
  const nlohmann::json file = nlohmann::json::parse(Read(dir / "shown.json"));
  EXPECT_EQ(file["gold"], reward);
  EXPECT_EQ(file["levels"][0], 3);

  // The same seed and script play the same game.
  ASSERT_EQ(Play("b", "7"), 0) << Read(dir / "err-b.txt");
  EXPECT_EQ(Read(dir / "a.json"), Read(dir / "b.json"));
}

}  // namespace
