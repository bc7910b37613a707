#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../support/GameBinaryTest.hpp"

namespace {

// `level show N` of the built game: the running scene of a level as JSON.
class LevelShowTest : public hh::testing::GameBinaryTest {
 protected:
  // A folder per test: ctest runs the tests of one file side by side.
  LevelShowTest()
      : GameBinaryTest(std::string("helihaul-level-show-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}

  nlohmann::json Show(int level) {
    EXPECT_EQ(Run("level show " + std::to_string(level)), 0) << Read("err.txt");
    return nlohmann::json::parse(Read("out.txt"));
  }
};

TEST_F(LevelShowTest, TheFirstLevelHoldsItsCrateAndFlag) {
  const nlohmann::json level = Show(0);
  EXPECT_EQ(level["level"], 0);
  EXPECT_EQ(level["terrain"], 0);
  EXPECT_EQ(level["vehicle"], 0);
  EXPECT_EQ(level["levelTime"], 43.0);
  EXPECT_EQ(level["baseGold"], 400);
  EXPECT_EQ(level["border"], 65.0);
  const nlohmann::json crate = {{"template", "load"}, {"index", 0}, {"at", {11.0, -2.8}},
                                {"mirrored", false},  {"adjustments", nlohmann::json::array()}};
  EXPECT_EQ(level["placements"], nlohmann::json::array({crate})) << "where the layout put it, not yet fallen";
  EXPECT_EQ(level["jeepTriggers"], nlohmann::json::array());
  EXPECT_EQ(level["flag"], (nlohmann::json{{"at", {60.0, -3.49}}, {"child", false}}));
  EXPECT_EQ(Read("err.txt"), "");
}

// A water level's goal is the flag's first child, in the flag's own frame.
TEST_F(LevelShowTest, AWaterLevelGivesTheFlagsChild) {
  const nlohmann::json level = Show(16);
  EXPECT_EQ(level["terrain"], 3);
  EXPECT_EQ(level["flag"], (nlohmann::json{{"at", {-4.34, 3.23}}, {"child", true}}));
}

TEST_F(LevelShowTest, ABadLevelNumberIsOneLineAndExitTwo) {
  for (const char* bad : {"100", "-1", "x", "", "1 2"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Run(std::string("level show ") + bad), 2);
    EXPECT_EQ(Read("out.txt"), "");
    const std::string err = Read("err.txt");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("level: ", 0), 0u) << err;
  }
  EXPECT_EQ(Run("level list"), 2);
}

// `level sheet FILE.png`: the hundred level starts as numbered thumbnails on one picture.
TEST_F(LevelShowTest, TheSheetHoldsEveryLevelStart) {
  ASSERT_EQ(Run("level sheet sheet.png"), 0) << Read("err.txt");
  const std::string png = Read("sheet.png");
  ASSERT_GT(png.size(), 24u);
  // Width and height from the PNG header: ten columns and ten rows of 320x180 and their captions.
  auto word = [&png](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_GT(word(16), 10u * 320u);
  EXPECT_GT(word(20), 10u * 180u);
  EXPECT_EQ(Run("level sheet sheet.jpg"), 2);
  EXPECT_EQ(Read("err.txt"), "level: sheet needs a .png file, got \"sheet.jpg\"\n");
}

TEST_F(LevelShowTest, TheHelpListsTheCommand) {
  ASSERT_EQ(Run("--help"), 0);
  EXPECT_NE(Read("out.txt").find("level show N"), std::string::npos) << Read("out.txt");
}

}  // namespace
