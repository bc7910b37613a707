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

// The game binary on a settled player's record with 6000 gold: the script
// buys and recolours "Dextrous" in the garage and starts the first level,
// then the save tool shows what reached the file.
class GarageBuyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / "helihaul-garage-buy";
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  // The exit code; what the run printed goes to out.txt and err.txt in dir.
  int Run(const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + HELIHAUL_BINARY + "' " + args + " >out.txt 2>err.txt";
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

TEST_F(GarageBuyTest, BoughtAndRecolouredHelicopterReachesTheSaveFileAndTheLevel) {
  const std::string scripts = std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/";
  const std::string data = "--data-dir '" + (dir / "data").string() + "'";
  ASSERT_EQ(Run("save import '" + scripts + "garage_buy.save.json' " + data), 0) << Read(dir / "err.txt");
  const nlohmann::json before = nlohmann::json::parse(Read(scripts + "garage_buy.save.json"));
  const int oldColour = before["helicopterParts"][1][0];

  // The script's last line expects the level's helicopter model by its name.
  ASSERT_EQ(Run("--headless --today 100 " + data + " --script '" + scripts + "garage_buy.script'"), 0)
      << Read(dir / "err.txt");

  ASSERT_EQ(Run("save show " + data), 0) << Read(dir / "err.txt");
  const nlohmann::json saved = nlohmann::json::parse(Read(dir / "out.txt"));
  EXPECT_EQ(saved["helicoptersUnlocked"][1], true);
  EXPECT_EQ(saved["currentHelicopter"], 1);
  EXPECT_EQ(saved["gold"], 1000);
  EXPECT_EQ(saved["helicopterParts"][1][0], oldColour + 1) << "the next colour of the first part";

  bool bought = false;
  std::istringstream lines(Read(dir / "data" / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json event = nlohmann::json::parse(line);
    bought = bought || (event["event"] == "kel_helicopter_buy" && event["value"] == "1");
  }
  EXPECT_TRUE(bought) << Read(dir / "data" / "analytics.jsonl");
}

}  // namespace
