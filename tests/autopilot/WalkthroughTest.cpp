/*
 * Checks the reader of autopilot plans: one good plan is parsed and its fields read back, a table
 * of broken plans is parsed for the exact text of the exception, and the lookup by level number is
 * tried with and without data on disk. The first two tests hand text straight to Parse and need no
 * files. The last one goes through Load and the shared data root, which it has to put back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "autopilot/Walkthrough.hpp"
#include "platform/device/Resources.hpp"

namespace {

using hh::Walkthrough;

TEST(WalkthroughTest, ReadsEveryKindOfStepWithItsDefaults) {
  const Walkthrough plan = Walkthrough::Parse(R"({"steps": [
      {"do": "press", "control": "TipCloseButton", "optional": true},
      {"do": "fly-to", "at": [11, 0.5], "timeout": 12, "within": 1.5},
      {"do": "catch", "load": "LargeCrate", "near": [11, -2.8]},
      {"do": "carry-to", "at": [31.2, -3]},
      {"do": "release"},
      {"do": "speed-up", "times": 2},
      {"do": "wait", "seconds": 1.5},
      {"do": "wait-until", "vehiclePast": 40},
      {"do": "ram", "from": [44.5, 0], "toward": -1, "times": 7}]})",
                                              "t.json");
  ASSERT_EQ(plan.steps.size(), 9u);
  EXPECT_EQ(plan.steps[0].kind, Walkthrough::Kind::Press);
  EXPECT_TRUE(plan.steps[0].optional);
  EXPECT_EQ(plan.steps[0].name, "TipCloseButton");
  EXPECT_FLOAT_EQ(plan.steps[1].seconds, 12.0f) << "a time-out given";
  EXPECT_FLOAT_EQ(plan.steps[1].within, 1.5f) << "a waypoint";
  EXPECT_FLOAT_EQ(plan.steps[3].within, 0.0f) << "a stop";
  EXPECT_GT(plan.steps[2].seconds, 0.0f) << "a time-out by default";
  EXPECT_EQ(plan.steps[2].name, "LargeCrate");
  EXPECT_FLOAT_EQ(plan.steps[2].at.y, -2.8f);
  EXPECT_EQ(plan.steps[5].times, 2);
  EXPECT_FLOAT_EQ(plan.steps[6].seconds, 1.5f);
  // The vehiclePast number is kept in x, while a place such as "near" goes into at.
  EXPECT_FLOAT_EQ(plan.steps[7].x, 40.0f);
  EXPECT_EQ(plan.steps[8].kind, Walkthrough::Kind::Ram);
  EXPECT_FLOAT_EQ(plan.steps[8].toward, -1.0f);
  EXPECT_EQ(plan.steps[8].times, 7);
}

TEST(WalkthroughTest, AFaultNamesTheFileAndTheStep) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Messages count steps from 1: the second case has its fault at index 1 and expects "step 2".
  const std::vector<Case> cases = {
      {R"({"steps": [{"do": "jump"}]})", "w.json: step 1: unknown step \"jump\""},
      {R"({"steps": [{"do": "wait", "seconds": 1}, {"do": "fly-to"}]})", "w.json: step 2: missing \"at\""},
      {R"({"steps": [{"do": "speed-up", "times": 0}]})", "w.json: step 1: speed-up needs 1 or more times"},
      {R"({"steps": [{"do": "release", "timeout": 0}]})", "w.json: step 1: a time-out must be more than 0"},
      {R"({"plan": []})", "w.json: missing \"steps\""},
      {R"({"steps": [{"do": "ram", "from": [1, 2], "toward": 0}]})", "w.json: step 1: ram goes toward 1 or -1"},
  };
  for (const Case& c : cases) {
    try {
      Walkthrough::Parse(c.text, "w.json");
      // Reached only when Parse returns, because a throw leaves the block first. Without it an
      // accepted bad plan would pass unnoticed.
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

TEST(WalkthroughTest, LivesBesideTheLevelFile) {
  EXPECT_EQ(Walkthrough::FileName(7), "levels/level07.walkthrough.json");
  ASSERT_TRUE(Walkthrough::Load(7).has_value());
  // Data that holds no walkthrough for a level: the level has none, and says so.
  const std::filesystem::path real = hh::Resources::DataRoot();
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "helihaul-no-walkthroughs";
  std::filesystem::create_directories(empty);
  hh::Resources::SetDataRoot(empty);
  EXPECT_FALSE(Walkthrough::Load(7).has_value()) << "a level without one has none";
  // The root outlives this test, so later tests in the same process would look in the empty
  // directory if it stayed. The check above is an EXPECT, so this line runs even when it fails.
  hh::Resources::SetDataRoot(real);
}

}  // namespace
