#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/GameBinaryTest.hpp"
#include "platform/device/Storage.hpp"

namespace {

namespace fs = std::filesystem;

// The built game where saving goes wrong under it: a folder another process
// holds, a file-size limit, screenshots that cannot land.
class SaveFaultsTest : public hh::testing::GameBinaryTest {
 protected:
  // A folder per test: ctest runs them side by side.
  SaveFaultsTest()
      : GameBinaryTest("helihaul-save-faults-" +
                       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

  static std::string Quick() { return "--headless --size 320x180 "; }
  // Through the first start's prompts to the options panel and back: three save moments.
  std::string Saving() const { return Quick() + DataDir() + " --script '" + Script("options_panel.txt") + "' "; }
  static size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(SaveFaultsTest, ASecondGameOnAHeldFolderPlaysWithoutSavingAndImportIsRefused) {
  std::string error;
  ASSERT_TRUE(hh::Storage::SetDataDir(dir / "data", &error)) << error;
  ASSERT_TRUE(hh::Storage::LockDataDir(&error)) << error;  // this test is the first game

  ASSERT_EQ(Run(Saving() + "--report r.json"), 0) << Read("err.txt");
  const std::string err = Read("err.txt");
  EXPECT_EQ(Count(err, "is in use by another helihaul; this one plays without saving"), 1u) << err;
  const nlohmann::json r = nlohmann::json::parse(Read("r.json"));
  EXPECT_NE(r["save"]["lastSaveError"].get<std::string>().find("in use"), std::string::npos) << r["save"];
  EXPECT_FALSE(fs::exists(dir / "data" / "serialDat.gd"));

  const std::string json = std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/garage_buy.save.json";
  EXPECT_EQ(Run("save import '" + json + "' " + DataDir()), 2);
  EXPECT_NE(Read("err.txt").find("is in use by another helihaul"), std::string::npos) << Read("err.txt");
  EXPECT_FALSE(fs::exists(dir / "data" / "serialDat.gd"));
}

// A file-size limit used to kill the game at its first save with no word.
TEST_F(SaveFaultsTest, AFileSizeLimitIsAFailedSaveNotADeath) {
  // 512 bytes in sh: room for the messages on stderr, none for a save file.
  const std::string limited = "ulimit -f 1; exec '" + std::string(HELIHAUL_BINARY) + "' ";
  auto runLimited = [&](const std::string& args) {
    const std::string command = "cd '" + dir.string() + "' && sh -c \"" + limited + args + "\" >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string args = Saving();
  std::replace(args.begin(), args.end(), '\'', ' ');  // no blanks in these paths
  EXPECT_EQ(runLimited(args), 0) << Read("err.txt");
  EXPECT_EQ(Count(Read("err.txt"), "progress not saved"), 1u) << Read("err.txt");

  const std::string json = std::string(HELIHAUL_SOURCE_DIR) + "/tests/scripts/garage_buy.save.json";
  EXPECT_EQ(runLimited("save import " + json + " --data-dir " + (dir / "other").string()), 2) << Read("err.txt");
  EXPECT_NE(Read("err.txt").find("File too large"), std::string::npos) << Read("err.txt");
}

TEST_F(SaveFaultsTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  fs::create_symlink("/dev/full", dir / "full.png");  // a disk with no room left
  std::ofstream(dir / "shot.txt") << "frames 2\nscreenshot nofolder/s.png\nframes 2\n";
  const std::string cases[] = {"--frames 3 --screenshot nofolder/x.png", "--frames 3 --screenshot full.png",
                               "--seconds 0.1 --screenshot-at 0 --screenshot nofolder/x.png",
                               "--script shot.txt"};
  for (const std::string& c : cases) {
    EXPECT_EQ(Run(Quick() + DataDir() + " " + c), 1) << c;
    const std::string err = Read("err.txt");
    // The timed picture fails first; the last frame's then fails as well, on a line of its own.
    EXPECT_EQ(err.rfind("helihaul: cannot write screenshot ", 0), 0u) << c << ": " << err;
    EXPECT_EQ(Count(err, "\n"), Count(err, "helihaul: cannot write screenshot ")) << c << ": " << err;
  }
}

}  // namespace
