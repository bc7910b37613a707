/*
 * Runs the whole runner headless on a tiny game and judges it by its exit code, its error output
 * and the JSON report it writes. The fixture gives each test a folder of its own; Run puts the
 * common flags in front of the test's arguments, and ReadReport parses what the last run left
 * there. The tests cover the length of a run, an exception thrown by a component, extra report
 * sections, and the names of timed screenshots.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/runner/Report.hpp"
#include "platform/runner/RunOptions.hpp"
#include "platform/runner/Runner.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/Services.hpp"

namespace hh {
namespace {

namespace fs = std::filesystem;

// Throws from Update on the third frame. The message has a line break in it on purpose: the error
// output must fold it into one line, while the report keeps it.
class Bomb : public Component {
 public:
  void Update() override {
    if (gameObject().runtime().clock().frameCount == 3) throw std::runtime_error("the rotor came off\nat frame 3");
  }
};

class Reporter : public Component {
 public:
  // The value is logged as a number, but the report is expected to carry it as the string "4".
  void Start() override { Services::Analytics()->LogEvent("level_begin", "level", 4); }
};

// A game of two scenes: "Start", which sends one analytics event, and one whose third frame throws.
GameSetup TinyGame() {
  GameSetup game;
  game.launchScene = "Start";
  game.levelScene = "Start";
  game.registerScenes = [](Runtime& rt) {
    rt.RegisterScene("Start", [](Runtime& r) { r.CreateObject("Thing")->AddComponent<Reporter>(); });
    rt.RegisterScene("Broken", [](Runtime& r) { r.CreateObject("Bomb")->AddComponent<Bomb>(); });
  };
  return game;
}

class RunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs each case as its own process, side by side: one folder per case.
    dir = fs::temp_directory_path() /
          ("helihaul-runner-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    report = (dir / "r.json").string();
    fs::remove(report);
  }
  void TearDown() override {
    // Sections are registered statically and outlive a test, so without this they would show up in
    // the reports of later tests in the same process.
    Report::ClearSections();
    fs::remove_all(dir);
  }

  int Run(std::vector<std::string> args) {
    // The size is kept tiny because the picture does not matter here. The report and data paths
    // point into the test's folder, so TearDown removes whatever a run writes there.
    args.insert(args.begin(), {"--headless", "--size", "64x36", "--report", report, "--data-dir", dir.string()});
    return Runner::Main(args, TinyGame());
  }
  nlohmann::json ReadReport() {
    std::ifstream in(report);
    return nlohmann::json::parse(in);
  }
  std::string WriteScript(const std::string& text) {
    fs::path p = dir / "s.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // run opens it.
    std::ofstream(p) << text;
    return p.string();
  }

  fs::path dir;
  std::string report;
};

TEST_F(RunnerTest, RunLengthComesFromFramesSecondsScriptOrTheDefault) {
  struct Case {
    std::vector<std::string> args;
    int frames;
  };
  const std::string script = WriteScript("frames 4\nwait 0.5\n");
  // At 60 frames a second, one second is 60 frames, and the script takes 4 plus half a second, 30
  // more, which makes 34. An explicit --frames wins over the script's length, and with nothing
  // given the run lasts 600.
  const Case cases[] = {
      {{"--frames", "5"}, 5},
      {{"--seconds", "1"}, 60},
      {{"--script", script}, 34},
      {{"--script", script, "--frames", "70"}, 70},
      {{}, 600},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run(c.args), 0);
    EXPECT_EQ(ReadReport()["frames"], c.frames) << ::testing::PrintToString(c.args);
  }
}

TEST_F(RunnerTest, AnEscapingExceptionExitsWithOneAndIsReported) {
  ::testing::internal::CaptureStderr();
  int code = Run({"--scene", "Broken", "--frames", "10"});
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err, "helihaul: the rotor came off at frame 3\n");
  nlohmann::json r = ReadReport();
  // Ten frames were asked for; the count shows that the run stopped at the throw and that the
  // report was still written.
  EXPECT_EQ(r["frames"], 3);
  EXPECT_EQ(r["errors"], nlohmann::json::array({"the rotor came off\nat frame 3"}));
}

TEST_F(RunnerTest, ReportCarriesAnalyticsSectionsAndBrokenSectionsAsErrors) {
  Report::AddSection("outcome", [] { return nlohmann::json("won"); });
  Report::AddSection("extra", [] { return nlohmann::json{{"coins", 3}}; });
  // A section that throws must not cost the run its report: its key stays with a null value, the
  // reason joins the errors, and the exit code is still 0.
  Report::AddSection("save", []() -> nlohmann::json { throw std::runtime_error("no save yet"); });
  ASSERT_EQ(Run({"--frames", "1", "--seed", "9"}), 0);
  nlohmann::json r = ReadReport();
  EXPECT_EQ(r["outcome"], "won");
  EXPECT_EQ(r["extra"]["coins"], 3);
  EXPECT_EQ(r["seed"], 9);
  EXPECT_EQ(r["scene"], "Start");
  EXPECT_EQ(r["analytics"], nlohmann::json::parse(R"([{"event":"level_begin","param":"level","value":"4","frame":1}])"));
  EXPECT_TRUE(r["save"].is_null());
  EXPECT_EQ(r["errors"], nlohmann::json::array({"report section \"save\": no save yet"}));
}

TEST_F(RunnerTest, TimedScreenshotNames) {
  // The time goes between the stem and the extension, in its shortest form, so 3 gives "-3" and
  // not "-3.0". With no path given the stem is "screenshot".
  EXPECT_EQ(Runner::TimedScreenshotPath("out/menu.png", 1.5), "out/menu-1.5.png");
  EXPECT_EQ(Runner::TimedScreenshotPath("menu.png", 3), "menu-3.png");
  EXPECT_EQ(Runner::TimedScreenshotPath("", 0.25), "screenshot-0.25.png");
}

}  // namespace
}  // namespace hh
